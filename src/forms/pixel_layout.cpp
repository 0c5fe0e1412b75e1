#include "forms/pixel_layout.h"

#include <algorithm>
#include <optional>
#include <string>

#include "forms/geometry.h"

namespace forms {
namespace {

// Between an edit on an option's caption and the caption's words, in design pixels.
constexpr int kGapBeforeWords = 2;

// Where the words of an option's caption begin after its blank start, in its container's
// pixels; none when the caption does not start with blanks.
std::optional<int> CaptionWordsLeft(const RadioButton& option, int dpi, TextMeasure& measure) {
  const std::u16string& caption = option.text();
  const std::size_t words = caption.find_first_not_of(u' ');
  if (words == 0 || words == std::u16string::npos) return std::nullopt;
  const std::optional<int> option_width = measure.OptionWidth(option);
  if (!option_width) return std::nullopt;
  const PixelSize words_size =
      measure.TextSize(option.font(), std::u16string_view(caption).substr(words));
  return ScaleToDpi(option.bounds().left, dpi) + *option_width - words_size.width;
}

}  // namespace

Bounds ScaledBounds(const Control& control, int dpi) {
  const Bounds& b = control.bounds();
  return {ScaleToDpi(b.left, dpi), ScaleToDpi(b.top, dpi), ScaleToDpi(b.width, dpi),
          ScaleToDpi(b.height, dpi)};
}

Bounds LabelBounds(const Label& label, int dpi, TextMeasure& measure) {
  const Bounds scaled = ScaledBounds(label, dpi);
  const PixelSize text = measure.TextSize(label.font(), label.text());
  if (label.fits_text()) return {scaled.left, scaled.top, text.width, text.height};
  const int width = std::max(scaled.width, text.width);
  const int height = std::max(scaled.height, text.height);
  const bool right_aligned = label.alignment() == Alignment::Right;
  const int left = right_aligned ? scaled.left + scaled.width - width : scaled.left;
  return {left, scaled.top, width, height};
}

Bounds EditBounds(const Edit& edit, int dpi, TextMeasure& measure) {
  Bounds scaled = ScaledBounds(edit, dpi);
  for (const Control* control : edit.root().descendants()) {
    const auto* option = dynamic_cast<const RadioButton*>(control);
    if (option == nullptr || option->parent() != edit.parent() ||
        !Overlap(edit.bounds(), option->bounds())) {
      continue;
    }
    if (const std::optional<int> words = CaptionWordsLeft(*option, dpi, measure)) {
      scaled.width =
          std::min(scaled.width, *words - ScaleToDpi(kGapBeforeWords, dpi) - scaled.left);
    }
  }
  return scaled;
}

}  // namespace forms
