#pragma once
// The keys that move through the controls, as the keyboard gives them, and their handling before
// dispatch: Tab, Enter and the arrow keys move through the controls as in a dialog.

#include <windows.h>

#include <optional>

#include "forms/controls.h"
#include "forms/keyboard_navigation.h"
#include "shell/controls/child_windows.h"

namespace shell {

// None for any other key, and for Tab with Ctrl or Alt, which belong to the system.
std::optional<forms::NavigationKey> NavigationKeyOf(WPARAM virtual_key);

// A key-down in the main window or one of its controls that moves through the form's controls;
// true when it was taken, and must then not be dispatched.
bool TakeNavigationKey(const MSG& message, HWND main_window, forms::Window& form,
                       ChildWindows& children);

// The focus rectangle stays hidden until the keyboard is used, as the dialog manager does.
void ShowKeyboardCues(HWND main_window);

}  // namespace shell
