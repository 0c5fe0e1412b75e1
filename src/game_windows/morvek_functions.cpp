#include "game_windows/morvek_functions.h"

namespace game_windows {

bool EnumWindowsProc(platform::WindowSystem& windows, platform::WindowHandle window,
                     std::vector<std::u16string>& titles) {
  if (windows.ClassName(window) != kGameWindowClass) return true;
  std::u16string title = windows.Title(window);
  if (!title.empty()) titles.push_back(std::move(title));
  return true;
}

void ListGameWindows(platform::WindowSystem& windows, forms::ListBox& list) {
  std::vector<std::u16string> titles;
  windows.EnumerateTopLevelWindows(kGameWindowClass, [&](platform::WindowHandle window) {
    EnumWindowsProc(windows, window, titles);
  });
  list.AddRange(titles);
}

}  // namespace game_windows
