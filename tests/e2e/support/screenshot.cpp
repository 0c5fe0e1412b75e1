#include "screenshot.h"

#include "screen_pixels.h"
#include "window_facts.h"

namespace e2e {

void SaveScreenshot(HWND window, const std::wstring& bmp_path) {
  // Painted now rather than whenever the program gets round to it; Wine then needs a moment to
  // hand the painted surface to the X server.
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Sleep(200);
  SaveBmp(CaptureScreenArea(ScreenBounds(window)), bmp_path);
}

}  // namespace e2e
