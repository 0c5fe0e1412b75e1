#pragma once
// Where the main window stands and how big its frame is.

#include <windows.h>

namespace shell {

void PlaceAtScreenCentre(HWND window);
// The system's suggestion for a new DPI: only the place, the size follows the controls.
void MoveTo(HWND window, const RECT& suggested);
// The frame around this client size at the DPI, for the window's own styles. A minimised
// window gets it as the size it comes back with.
void FitFrameToClient(HWND window, int client_width, int client_height, int dpi);

}  // namespace shell
