#pragma once
// The game-client rule, in one place: a game client is a top-level window whose class is
// exactly the game's. It is how the list is filled and how the window that gets each key and
// the close request is found again, by its title, every time: no handle is kept, so a client
// closed and opened again is found, and another program's window with the same title never is.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_system.h"

namespace game_windows {

inline constexpr std::u16string_view kGameWindowClass = u"Ultima Online";

// The system compares class names without regard to case; the rule does not.
bool IsGameClient(platform::WindowSystem& windows, platform::WindowHandle window);
// The titles of every client that has one, in the system's order, duplicates kept.
std::vector<std::u16string> GameClientTitles(platform::WindowSystem& windows);
// The first client, in the system's order, whose title is exactly this one.
std::optional<platform::WindowHandle> FindGameClient(platform::WindowSystem& windows,
                                                     std::u16string_view title);

}  // namespace game_windows
