/*
 * Registers the common control classes and ties a notification icon to an object's lifetime.
 */
#include "floor_setup.h"

#include <commctrl.h>

namespace bench {

void LoadCommonControls() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
}

TrayIcon::TrayIcon(HWND window, const wchar_t* tip) {
  icon_.cbSize = sizeof icon_;
  icon_.hWnd = window;
  icon_.uID = 1;
  icon_.uFlags = NIF_ICON | NIF_TIP;
  icon_.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  lstrcpynW(icon_.szTip, tip, ARRAYSIZE(icon_.szTip));
  added_ = Shell_NotifyIconW(NIM_ADD, &icon_) != FALSE;
}

TrayIcon::~TrayIcon() {
  // The shell finds the icon by the window and uID in icon_, so both stay as they were when it was
  // added.
  if (added_) Shell_NotifyIconW(NIM_DELETE, &icon_);
}

}  // namespace bench
