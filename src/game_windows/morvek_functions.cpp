#include "game_windows/morvek_functions.h"

namespace game_windows {

bool IsGameClient(platform::WindowSystem& windows, platform::WindowHandle window) {
  return windows.ClassName(window) == kGameWindowClass;
}

std::vector<std::u16string> GameClientTitles(platform::WindowSystem& windows) {
  std::vector<std::u16string> titles;
  windows.EnumerateTopLevelWindows(kGameWindowClass, [&](platform::WindowHandle window) {
    if (!IsGameClient(windows, window)) return;
    std::u16string title = windows.Title(window);
    if (!title.empty()) titles.push_back(std::move(title));
  });
  return titles;
}

std::optional<platform::WindowHandle> FindGameClient(platform::WindowSystem& windows,
                                                     std::u16string_view title) {
  std::optional<platform::WindowHandle> found;
  windows.EnumerateTopLevelWindows(kGameWindowClass, [&](platform::WindowHandle window) {
    if (!found && IsGameClient(windows, window) && windows.Title(window) == title) found = window;
  });
  return found;
}

}  // namespace game_windows
