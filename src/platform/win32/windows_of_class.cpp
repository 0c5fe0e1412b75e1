#include "platform/win32/windows_of_class.h"

#include <utility>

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

// Each search goes on from the window found before.
std::vector<HWND> SearchByClass(const std::wstring& class_name) {
  std::vector<HWND> found;
  for (HWND window = nullptr;
       (window = FindWindowExW(nullptr, window, class_name.c_str(), nullptr)) != nullptr;) {
    found.push_back(window);
  }
  return found;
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
  // FindWindowEx lets the system filter by class: a request per game window. Walking every
  // window costs requests per window (under Wine even EnumWindows asks the server about each
  // one), most of a refresh among a thousand. But a window closing or moving in the middle of
  // a search ends it early or skips one; a closed window never comes back, so two searches in
  // a row that agree were undisturbed. Only a desktop that keeps changing is walked whole.
  constexpr int kSearches = 4;
  std::vector<HWND> found = SearchByClass(class_name);
  for (int search = 1; search < kSearches; ++search) {
    std::vector<HWND> again = SearchByClass(class_name);
    if (again == found) return found;
    found = std::move(again);
  }
  return ByClassName(TopLevelWindows(), class_name);
}

}  // namespace platform
