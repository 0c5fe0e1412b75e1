#include "shell/window_placement.h"

namespace shell {
namespace {

// A minimised window keeps apart the size it comes back with: resizing it changes only its
// minimised form, and the restored window would show the old layout around the new controls.
void ResizeTopLevel(HWND window, int width, int height) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  if (IsIconic(window) == FALSE || GetWindowPlacement(window, &placement) == FALSE) {
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  RECT& normal = placement.rcNormalPosition;
  normal.right = normal.left + width;
  normal.bottom = normal.top + height;
  // As it is now: a window hidden in the tray stays hidden, one on the taskbar stays there.
  placement.showCmd = IsWindowVisible(window) != FALSE ? SW_SHOWMINNOACTIVE : SW_HIDE;
  SetWindowPlacement(window, &placement);
}

}  // namespace

void PlaceAtScreenCentre(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  const int left = (GetSystemMetrics(SM_CXSCREEN) - (rect.right - rect.left)) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - (rect.bottom - rect.top)) / 2;
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MoveTo(HWND window, const RECT& suggested) {
  SetWindowPos(window, nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FitFrameToClient(HWND window, int client_width, int client_height, int dpi) {
  RECT outer{0, 0, client_width, client_height};
  AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)),
                           static_cast<UINT>(dpi));
  ResizeTopLevel(window, outer.right - outer.left, outer.bottom - outer.top);
}

}  // namespace shell
