#pragma once
// What can be read from outside about any window: class, text, state, geometry.

#include <windows.h>

#include <optional>
#include <ostream>
#include <string>

#include "text.h"

namespace e2e {

// Left and top are relative to the client area named by the function that returns it.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Bounds&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Bounds& bounds);

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Size& size);

std::string ClassNameOf(HWND window);
// By WM_GETTEXT: GetWindowText returns "" for another process's controls.
std::string TextOf(HWND window);
// The text of a window that may go at any moment, as the shell's notices and tips do; nullopt
// once it is gone.
std::optional<std::string> TextUnlessGone(HWND window);
bool IsEnabled(HWND window);
// Visible by its own style and its ancestors'; says nothing about being on screen.
bool IsVisible(HWND window);
LONG_PTR StyleOf(HWND window);

// The window's outer rectangle relative to its parent's client area; that is the "position
// within the container" of a control inside a group box.
Bounds BoundsInParent(HWND window);
// The window's outer rectangle relative to the client area of its top-level window.
Bounds BoundsInTopWindow(HWND window);
// The outer rectangle on the screen.
Bounds ScreenBounds(HWND window);
Size ClientSize(HWND window);
Size OuterSize(HWND window);

}  // namespace e2e
