#include "game_windows/morvek_functions.h"

namespace game_windows {

bool EnumWindowsProc(platform::WindowSystem& windows, platform::WindowHandle window,
                     forms::ListBox& list) {
  if (windows.ClassName(window) != kGameWindowClass) return true;
  const std::u16string title = windows.Title(window);
  if (!title.empty()) list.Add(title);
  return true;
}

void ListGameWindows(platform::WindowSystem& windows, forms::ListBox& list) {
  windows.EnumerateTopLevelWindows(
      [&](platform::WindowHandle window) { EnumWindowsProc(windows, window, list); });
}

}  // namespace game_windows
