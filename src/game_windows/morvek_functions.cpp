#include "game_windows/morvek_functions.h"

#include "app/game_client.h"

namespace game_windows {

void EnumWindowsProc(platform::WindowSystem& windows, platform::WindowHandle window,
                     std::vector<std::u16string>& titles) {
  if (windows.ClassName(window) != app::kGameWindowClass) return;
  std::u16string title = windows.Title(window);
  if (!title.empty()) titles.push_back(std::move(title));
}

void ListGameWindows(platform::WindowSystem& windows, forms::ListBox& list) {
  std::vector<std::u16string> titles;
  windows.EnumerateTopLevelWindows(app::kGameWindowClass, [&](platform::WindowHandle window) {
    EnumWindowsProc(windows, window, titles);
  });
  list.AddRange(titles);
}

}  // namespace game_windows
