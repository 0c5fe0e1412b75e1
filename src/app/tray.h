#pragma once
// The tray icon's menu and click, and the notices shown from it.

#include <array>
#include <string>
#include <string_view>

namespace app {

class TYandor;

struct TrayMenuItem {
  std::u16string_view caption;  // "-" is a separator line
  void (*handler)(TYandor& form);
};

// PopupMenu1, top to bottom.
extern const std::array<TrayMenuItem, 4> kPopupMenu1;

void CoolTrayIcon1Click(TYandor& form);
void Gster1Click(TYandor& form);
void Gizle1Click(TYandor& form);
void Kapat1Click(TYandor& form);

// The tray shows at most 63 characters of a title and 255 of a text; longer ones are cut, never
// inside a character.
inline constexpr std::size_t kNoticeTitleMax = 63;
inline constexpr std::size_t kNoticeTextMax = 255;
std::u16string_view CutForTray(std::u16string_view text, std::size_t max_units);

void ShowNotice(TYandor& form, std::u16string_view title, std::u16string_view text);
// A warning: the notice and the default beep.
void Warn(TYandor& form, std::u16string_view text);

}  // namespace app
