#pragma once
// The window the yardsticks show: a plain window of the program's client size and frame,
// centred, and its message loop.

#include <windows.h>

namespace bench {

// Ends the message loop when the window goes; every other message as the system handles it.
LRESULT CALLBACK QuitOnDestroy(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Registers the class with this procedure and creates its window, hidden until ShowAndRun;
// nullptr when either fails. `extra_style` is added to the program's frame style.
HWND CreateCentredWindow(HINSTANCE instance, const wchar_t* class_name, const wchar_t* title,
                         WNDPROC procedure, DWORD extra_style = 0);
// The centred window with two static controls: the bare window of the baseline and the floor.
HWND CreateYardstickWindow(HINSTANCE instance, const wchar_t* class_name, const wchar_t* title);
// Shows the window and serves its messages until it is closed; returns the exit code.
int ShowAndRun(HWND window, int show);

}  // namespace bench
