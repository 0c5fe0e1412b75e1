#include "app/status_line.h"

#include <algorithm>
#include <vector>

#include "app/yandor.h"
#include "common/letters.h"
#include "common/text_direction.h"

namespace app {
namespace {

// The room the line has to the inner edge of its group box, in design pixels.
int StatusRoom(const TYandor& form) {
  constexpr int kGroupBoxEdge = 2;
  return form.GroupBox1.bounds().width - form.Label9.bounds().left - kGroupBoxEdge;
}

void Show(TYandor& form, std::u16string_view prefix, std::u16string_view message) {
  std::u16string text(prefix);
  text += message;
  form.Label9.SetText(text);
}

}  // namespace

void SetStatus(TYandor& form, std::u16string_view message) { Show(form, kStatusPrefix, message); }

void SetRunStatus(TYandor& form, std::u16string_view message) {
  Show(form, kRunStatusPrefix, message);
}

void SetRunStatusNaming(TYandor& form, std::u16string_view title, std::u16string_view after) {
  const std::u16string_view before = kRunStatusPrefix;
  const auto message = [&](std::u16string_view shown_title, bool shortened) {
    return common::TitleAmongWords(before, shown_title, shortened, after);
  };
  const auto fits = [&](const std::u16string& text) {
    return form.shell.DesignTextWidth(form.Label9.font(), text) <= StatusRoom(form);
  };
  std::u16string whole = message(title, false);
  if (fits(whole)) {
    form.Label9.SetText(whole);
    return;
  }
  // The longest beginning of the title that still fits, found by halving: widths grow with
  // every letter.
  const std::vector<std::size_t> ends = common::LetterEnds(title);
  std::size_t kept = 0;
  std::size_t low = 0;
  std::size_t high = ends.size();
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (fits(message(title.substr(0, ends[middle]), true))) {
      kept = ends[middle];
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  form.Label9.SetText(message(title.substr(0, kept), true));
}

}  // namespace app
