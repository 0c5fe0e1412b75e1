#pragma once
// The user's keyboard: real key presses through the system's input queue, which reach whatever
// window has the focus, not messages posted to a chosen window; and where the focus is.

#include <windows.h>

#include <initializer_list>

namespace e2e {

// Presses and releases the key while the modifiers (VK_SHIFT ...) are held down.
void PressKey(WORD virtual_key, std::initializer_list<WORD> held = {});

// Makes the window the foreground window, as the user does by clicking it; true once it is.
// Through the window system's own call rather than a click: under Wine a click activates a
// window only if its thread does not still take it for its active window, which it may.
bool BringToFront(HWND top_window);

// The window that has the keyboard focus in the thread that owns `window`; null if none.
HWND FocusOf(HWND window);

}  // namespace e2e
