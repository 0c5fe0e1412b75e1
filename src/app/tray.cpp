#include "app/tray.h"

#include <array>
#include <tuple>

#include "app/yandor.h"
#include "common/letters.h"
#include "common/text_direction.h"

namespace app {

namespace {

// The commands of PopupMenu1's items, in its order; none for the separator.
using MenuCommand = void (*)(TYandor& form);
constexpr std::array<MenuCommand, 4> kPopupMenu1Commands{Gster1Click, Gizle1Click, nullptr,
                                                         Kapat1Click};
static_assert(kPopupMenu1Commands.size() == std::tuple_size_v<decltype(TYandor::PopupMenu1)>);

}  // namespace

void TrayMenuPicked(TYandor& form, int index) {
  if (index < 0 || index >= static_cast<int>(kPopupMenu1Commands.size())) return;
  const MenuCommand command = kPopupMenu1Commands[static_cast<std::size_t>(index)];
  if (command != nullptr) command(form);
}

void CoolTrayIcon1Click(TYandor& form) { form.shell.Restore(); }

void Gster1Click(TYandor& form) {
  form.shell.Restore();
  form.shell.BringForward();
}

void Gizle1Click(TYandor& form) { form.shell.Minimise(); }

void Kapat1Click(TYandor& form) { form.shell.Terminate(); }

void FormMinimised(TYandor& form) {
  if (form.shell.TrayIconShown()) {
    form.shell.HideInTray();
    form.in_tray = true;
  }
  form.SetOnScreen(false);
}

void FormRestored(TYandor& form) { form.SetOnScreen(true); }

void TrayIconRecreated(TYandor& form) {
  // A window hidden in a tray that lost its icon would be out of reach.
  if (form.in_tray && !form.shell.TrayIconShown()) {
    form.shell.ShowOnTaskbar();
    form.in_tray = false;
  }
}

std::u16string_view CutForTray(std::u16string_view text, std::size_t max_units) {
  if (text.size() <= max_units) return text;
  std::size_t length = max_units;
  // Keep a surrogate pair whole: drop a high surrogate whose partner would be cut off.
  const char16_t last = text[length - 1];
  if (last >= 0xD800 && last <= 0xDBFF) --length;
  return text.substr(0, length);
}

std::u16string NoticeNaming(std::u16string_view before, std::u16string_view title,
                            std::u16string_view after) {
  const auto text = [&](std::u16string_view shown, bool shortened) {
    return common::TitleAmongWords(before, shown, shortened, after);
  };
  std::u16string whole = text(title, false);
  if (whole.size() <= kNoticeTextMax) return whole;
  // The longest beginning that fits, the marks that set it apart counted.
  const std::size_t room = kNoticeTextMax - std::min(kNoticeTextMax, before.size() + after.size());
  const std::vector<std::size_t> ends = common::LetterEnds(title);
  for (auto end = ends.rbegin(); end != ends.rend(); ++end) {
    if (*end >= room) continue;
    std::u16string shortened = text(title.substr(0, *end), true);
    if (shortened.size() <= kNoticeTextMax) return shortened;
  }
  return text(u"", true);
}

void ShowRunNotice(TYandor& form, Notice notice) {
  HeldNotices& notices = form.notices;
  std::optional<Notice>& waiting = notices.waiting;
  if (waiting && waiting->run_ended && waiting->title == notice.title) {
    // What the run ended with would otherwise never be told.
    std::u16string joined = waiting->closing_with(notice.text);
    if (joined.size() <= kNoticeTextMax) {
      notice.text = std::move(joined);
      notice.closing_with = std::move(waiting->closing_with);
      notice.run_ended = true;
    }
  }
  notice.title = CutForTray(notice.title, kNoticeTitleMax);
  notice.text = CutForTray(notice.text, kNoticeTextMax);
  waiting = std::move(notice);
  const std::int64_t now = form.window_system.NowMs();
  const std::int64_t turn_in = notices.shown_at_ms ? *notices.shown_at_ms + kNoticeHoldMs - now : 0;
  if (turn_in <= 0) {
    NoticeTimerTimer(form);
    return;
  }
  form.NoticeTimer.SetInterval(static_cast<int>(turn_in));
  form.NoticeTimer.SetEnabled(true);
}

void ShowNotice(TYandor& form, std::u16string_view title, std::u16string_view text) {
  ShowRunNotice(form, Notice{std::u16string(title), std::u16string(text)});
}

void CloseWaitingRunNotice(TYandor& form, std::u16string_view closing) {
  std::optional<Notice>& waiting = form.notices.waiting;
  if (!waiting || !waiting->closing_with || waiting->run_ended) return;
  waiting->text = CutForTray(waiting->closing_with(closing), kNoticeTextMax);
  waiting->run_ended = true;
}

void NoticeTimerTimer(TYandor& form) {
  form.NoticeTimer.SetEnabled(false);
  HeldNotices& notices = form.notices;
  if (!notices.waiting) return;
  notices.shown_at_ms = form.window_system.NowMs();
  form.shell.ShowNotice(notices.waiting->title, notices.waiting->text);
  notices.waiting.reset();
}

void Warn(TYandor& form, std::u16string_view text) {
  ShowNotice(form, u"Dikkat!", text);
  form.window_system.Beep();
}

void ShowTrayTip(TYandor& form, std::u16string_view tip) {
  const std::u16string_view cut = CutForTray(tip, kTrayTipMax);
  if (cut == form.tray_tip) return;
  form.tray_tip.assign(cut);
  form.shell.SetTrayTip(cut);
}

std::u16string IdleTrayTip(const TYandor& form) { return form.Form.text(); }

}  // namespace app
