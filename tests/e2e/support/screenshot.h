#pragma once
// Pictures of windows for a person to look at after the run.

#include <windows.h>

#include <string>

namespace e2e {

// Repaints the window, then writes what the screen shows inside its outer rectangle as a 24-bit
// BMP, so anything covering the window is in the picture too. Throws std::runtime_error on
// failure.
void SaveScreenshot(HWND window, const std::wstring& bmp_path);

}  // namespace e2e
