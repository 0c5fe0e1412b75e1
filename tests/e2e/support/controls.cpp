#include "controls.h"

#include <sstream>
#include <stdexcept>

#include "window_facts.h"

namespace e2e {
namespace {

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

std::vector<HWND> VisibleOfClass(HWND window, std::string_view window_class) {
  std::vector<HWND> matching;
  for (HWND control : ControlsOfClass(window, window_class)) {
    if (IsVisible(control)) matching.push_back(control);
  }
  return matching;
}

// With `text` null any text matches.
HWND OnlyMatch(HWND window, std::string_view window_class, const std::string_view* text) {
  std::vector<HWND> matching;
  for (HWND control : VisibleOfClass(window, window_class)) {
    if (!text || TextOf(control) == *text) matching.push_back(control);
  }
  if (matching.size() != 1) {
    throw std::runtime_error(std::to_string(matching.size()) + " visible controls of class \"" +
                             std::string(window_class) + "\"" +
                             (text ? " with text \"" + std::string(*text) + "\"" : ""));
  }
  return matching.front();
}

}  // namespace

std::vector<HWND> Descendants(HWND window) {
  std::vector<HWND> all;
  EnumChildWindows(window, CollectWindow, reinterpret_cast<LPARAM>(&all));
  return all;
}

std::vector<HWND> Children(HWND window) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

std::vector<HWND> ControlsOfClass(HWND window, std::string_view window_class) {
  std::vector<HWND> matching;
  for (HWND control : Descendants(window)) {
    if (SameClassName(ClassNameOf(control), window_class)) matching.push_back(control);
  }
  return matching;
}

HWND ControlWithText(HWND window, std::string_view window_class, std::string_view text) {
  return OnlyMatch(window, window_class, &text);
}

HWND OnlyControlOfClass(HWND window, std::string_view window_class) {
  return OnlyMatch(window, window_class, nullptr);
}

HWND ControlAt(HWND container, std::string_view window_class, int left, int top) {
  for (HWND control : Children(container)) {
    const Bounds bounds = BoundsInParent(control);
    if (bounds.left == left && bounds.top == top &&
        SameClassName(ClassNameOf(control), window_class)) {
      return control;
    }
  }
  return nullptr;
}

std::string DescribeChildren(HWND container) {
  std::ostringstream out;
  for (HWND control : Children(container)) {
    out << "  " << ClassNameOf(control) << " \"" << TextOf(control) << "\" "
        << BoundsInParent(control) << (IsVisible(control) ? "" : " hidden")
        << (IsEnabled(control) ? "" : " disabled") << "\n";
  }
  return out.str();
}

}  // namespace e2e
