#pragma once
// Sending to another process's window without hanging the test if that process hangs.

#include <windows.h>

#include <stdexcept>

namespace e2e {

// The window went before it answered: a notice or a tip that the shell replaced, a window
// that closed.
class WindowGone : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws WindowGone when the window is no more, std::runtime_error when it does not answer in
// time (kPatience: a loaded machine's).
LRESULT Send(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

}  // namespace e2e
