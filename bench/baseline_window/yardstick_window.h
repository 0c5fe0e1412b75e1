#pragma once
// The window both yardsticks show: a plain window of the program's client size, centred, with
// two static controls, and its message loop.

#include <windows.h>

namespace bench {

// Hidden until ShowAndRun; nullptr when the class cannot be registered or the window created.
HWND CreateYardstickWindow(HINSTANCE instance, const wchar_t* class_name, const wchar_t* title);
// Shows the window and serves its messages until it is closed; returns the exit code.
int ShowAndRun(HWND window, int show);

}  // namespace bench
