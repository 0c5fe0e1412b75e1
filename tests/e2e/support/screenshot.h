#pragma once
// Pictures of windows for a person to look at after the run.

#include <windows.h>

#include <string>

namespace e2e {

// Writes what the screen shows inside the window's outer rectangle as a 24-bit BMP, so
// anything covering the window is in the picture too. Throws std::runtime_error on failure.
void SaveScreenshot(HWND window, const std::wstring& bmp_path);

}  // namespace e2e
