#pragma once
// Sending to another process's window without hanging the test if that process hangs.

#include <windows.h>

namespace e2e {

// Throws std::runtime_error when the window does not answer in time.
LRESULT Send(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

}  // namespace e2e
