#pragma once
// Finding the open game clients: top-level windows of the game's class that have a title.

#include <string>
#include <string_view>
#include <vector>

#include "forms/controls.h"
#include "platform/window_system.h"

namespace game_windows {

// Visits one top-level window and lists its title if it is a game client.
void EnumWindowsProc(platform::WindowSystem& windows, platform::WindowHandle window,
                     std::vector<std::u16string>& titles);

// Fills the list with the titles of all game clients, in the system's order, duplicates kept;
// the list is filled once, after the walk, however many windows there are.
void ListGameWindows(platform::WindowSystem& windows, forms::ListBox& list);

}  // namespace game_windows
