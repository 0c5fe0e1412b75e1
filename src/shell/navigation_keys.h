#pragma once
// The keys that move through the controls, as the keyboard gives them.

#include <windows.h>

#include <optional>

#include "forms/keyboard_navigation.h"

namespace shell {

// None for any other key, and for Tab with Ctrl or Alt, which belong to the system.
std::optional<forms::NavigationKey> NavigationKeyOf(WPARAM virtual_key);

}  // namespace shell
