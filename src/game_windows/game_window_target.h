#pragma once
// The client that gets the run's keys and its close request: the one chosen in the list while
// it is a client with the chosen title; once it is not, the first client that bears that title
// (one restarted, a twin), kept from then on.

#include <optional>

#include "platform/window_system.h"

namespace app {
class TYandor;
}

namespace game_windows {

// The key due when the client kept closes or is retitled is not sent: the player learns that
// the window is gone before another of that title takes the keys.
std::optional<platform::WindowHandle> WindowForKey(app::TYandor& form);
std::optional<platform::WindowHandle> WindowToClose(app::TYandor& form);

}  // namespace game_windows
