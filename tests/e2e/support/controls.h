#pragma once
// Finding the controls of a window. Controls inside a group box are children of that group box,
// so a search by position looks among the children of one container.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// Every child, grandchild and so on, parents before their children.
std::vector<HWND> Descendants(HWND window);
// Only the direct children.
std::vector<HWND> Children(HWND window);

// Visible or not, in the order of Descendants.
std::vector<HWND> ControlsOfClass(HWND window, std::string_view window_class);
// The visible control of this class with this text anywhere below `window`. Throws
// std::runtime_error unless exactly one matches.
HWND ControlWithText(HWND window, std::string_view window_class, std::string_view text);
// The one visible control of this class anywhere below `window`; throws unless exactly one.
HWND OnlyControlOfClass(HWND window, std::string_view window_class);
// The direct child of `container` of this class whose top-left corner sits at (left, top) of
// the container's client area, visible or not; nullptr when none does.
HWND ControlAt(HWND container, std::string_view window_class, int left, int top);

// One line per direct child (class, text, bounds, state), for failure messages.
std::string DescribeChildren(HWND container);

}  // namespace e2e
