#include "platform/win32/windows_of_class.h"

#include <algorithm>

namespace platform {
namespace {

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool IsOrderedSubset(const std::vector<HWND>& part, const std::vector<HWND>& whole) {
  auto next = whole.begin();
  for (HWND window : part) {
    next = std::find(next, whole.end(), window);
    if (next == whole.end()) return false;
    ++next;
  }
  return true;
}

std::vector<HWND> ByClassName(const std::vector<HWND>& windows, const std::wstring& class_name) {
  std::vector<HWND> found;
  for (HWND window : windows) {
    const std::wstring name = ClassNameOf(window);
    if (CompareStringOrdinal(name.data(), static_cast<int>(name.size()), class_name.data(),
                             static_cast<int>(class_name.size()), TRUE) == CSTR_EQUAL) {
      found.push_back(window);
    }
  }
  return found;
}

}  // namespace

std::wstring ClassNameOf(HWND window) {
  wchar_t name[257];  // class names are at most 256 characters
  const int length = GetClassNameW(window, name, 257);
  return std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::vector<HWND> TopLevelWindowsOfClass(const std::wstring& class_name) {
  // FindWindowEx lets the system filter by class: one request per match, where asking each
  // window for its class costs a request per window (most of a refresh among a thousand, under
  // Wine). But each search goes on from the window found before, so a window closing or moving
  // meanwhile can end the chain early: then the desktop's list differs from the one taken
  // before, or lacks a window found, and every window is asked after all.
  const std::vector<HWND> before = TopLevelWindows();
  std::vector<HWND> found;
  for (HWND window = nullptr;
       (window = FindWindowExW(nullptr, window, class_name.c_str(), nullptr)) != nullptr;) {
    found.push_back(window);
  }
  const std::vector<HWND> after = TopLevelWindows();
  if (after == before && IsOrderedSubset(found, after)) return found;
  return ByClassName(after, class_name);
}

}  // namespace platform
