#include "popup_menus.h"

#include <map>
#include <utility>

#include "screen_pixels.h"
#include "top_windows.h"
#include "window_facts.h"

namespace e2e {
namespace {

// The menu's class, "#32768".
constexpr char kMenuClass[] = "#32768";
// Frame and the gap beside the items.
constexpr int kInset = 4;

std::vector<HWND> VisibleMenus() {
  std::vector<HWND> menus;
  for (HWND window : FindTopWindows({.window_class = kMenuClass})) {
    if (IsVisible(window)) menus.push_back(window);
  }
  return menus;
}

bool SameColour(const Rgb& a, const Rgb& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Rows as the screen shows them now; empty while the menu is not painted in its own colour yet,
// since until then the screen shows what lies under it.
std::vector<MenuRow> RowsShownNow(HWND menu) {
  const Bounds bounds = ScreenBounds(menu);
  const ScreenPixels pixels = CaptureScreenArea(bounds);
  const int inner_width = pixels.width() - 2 * kInset;
  // The menu's background is its most common colour.
  std::map<int, int> colours;
  for (int y = kInset; y < pixels.height() - kInset; ++y) {
    for (int x = kInset; x < pixels.width() - kInset; ++x) {
      const Rgb& p = pixels.at(x, y);
      ++colours[p.red << 16 | p.green << 8 | p.blue];
    }
  }
  int background_key = 0;
  for (const auto& [key, count] : colours) {
    if (count > colours[background_key]) background_key = key;
  }
  const Rgb background{static_cast<std::uint8_t>(background_key >> 16),
                       static_cast<std::uint8_t>(background_key >> 8),
                       static_cast<std::uint8_t>(background_key)};
  const COLORREF menu_colour = GetSysColor(COLOR_MENU);
  if (!SameColour(background,
                  {GetRValue(menu_colour), GetGValue(menu_colour), GetBValue(menu_colour)})) {
    return {};
  }

  // A separator is a line across nearly the whole width; text covers only part of a row.
  std::vector<MenuRow> rows;
  for (int y = kInset; y < pixels.height() - kInset; ++y) {
    int differing = 0;
    int dark = 0;
    for (int x = kInset; x < pixels.width() - kInset; ++x) {
      const Rgb& p = pixels.at(x, y);
      if (!SameColour(p, background)) ++differing;
      if (IsDark(p)) ++dark;
    }
    const bool separator = differing * 10 >= inner_width * 8;
    if (!separator && dark == 0) continue;
    const int screen_y = bounds.top + y;
    if (!rows.empty() && rows.back().separator == separator && rows.back().bottom == screen_y) {
      rows.back().bottom = screen_y + 1;
    } else {
      rows.push_back({separator, screen_y, screen_y + 1});
    }
  }
  return rows;
}

}  // namespace

HWND WaitForPopupMenu(std::chrono::milliseconds timeout) {
  HWND menu = nullptr;
  WaitUntil(
      [&] {
        const auto menus = VisibleMenus();
        menu = menus.size() == 1 ? menus.front() : nullptr;
        return menu != nullptr;
      },
      timeout);
  return menu;
}

bool PopupMenuIsOpen() { return !VisibleMenus().empty(); }

std::vector<MenuRow> MenuRowsOf(HWND menu) {
  // Painted and done: the same rows twice in a row.
  std::vector<MenuRow> rows;
  std::vector<MenuRow> last_rows;
  WaitUntil([&] {
    last_rows = std::exchange(rows, RowsShownNow(menu));
    return !rows.empty() && rows == last_rows;
  });
  return rows;
}

POINT CentreOfRow(HWND menu, const MenuRow& row) {
  const Bounds bounds = ScreenBounds(menu);
  return {bounds.left + bounds.width / 2, (row.top + row.bottom) / 2};
}

}  // namespace e2e
