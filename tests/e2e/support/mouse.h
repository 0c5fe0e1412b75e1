#pragma once
// The user's mouse: real input through the window system, so the press reaches whatever window
// is under the pointer, whichever process owns it (the taskbar, a popup menu, the program).

#include <windows.h>

#include "window_facts.h"

namespace e2e {

enum class MouseButton { kLeft, kRight };

// Moves the pointer to a point of the screen, presses and releases the button there.
void ClickAt(POINT screen_point, MouseButton button = MouseButton::kLeft);
// Moves the pointer there; returns once the window system has it there.
void MoveMouseTo(POINT screen_point);
// Half a click: the button goes down there and stays down until released, as a user holds a
// title bar to drag the window.
void PressAt(POINT screen_point, MouseButton button = MouseButton::kLeft);
void ReleaseAt(POINT screen_point, MouseButton button = MouseButton::kLeft);

POINT CentreOf(const Bounds& bounds);

}  // namespace e2e
