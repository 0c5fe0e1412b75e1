#pragma once
// The top-level windows of one class, found quickly even on a crowded desktop.

#include <windows.h>

#include <string>
#include <vector>

namespace platform {

// The top-level windows whose class the system takes to be class_name (it ignores case), in
// z-order, top first.
std::vector<HWND> TopLevelWindowsOfClass(const std::wstring& class_name);

std::wstring ClassNameOf(HWND window);

}  // namespace platform
