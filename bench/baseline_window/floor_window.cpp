// The floor for start-up and memory: the baseline window plus what the program cannot do
// without, its manifest (Common Controls 6, DPI awareness) and a tray icon, set up in the order
// the program sets them up.

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include "yardstick_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  // What the program asks of Common Controls: the manifest alone does not load them.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
  const HWND window = bench::CreateYardstickWindow(instance, L"MorvekBenchFloor", L"Bench Floor");
  if (!window) return 1;

  NOTIFYICONDATAW icon{};
  icon.cbSize = sizeof icon;
  icon.hWnd = window;
  icon.uID = 1;
  icon.uFlags = NIF_ICON | NIF_TIP;
  icon.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  lstrcpynW(icon.szTip, L"Bench Floor", ARRAYSIZE(icon.szTip));
  if (!Shell_NotifyIconW(NIM_ADD, &icon)) return 1;
  const int exit_code = bench::ShowAndRun(window, show);
  Shell_NotifyIconW(NIM_DELETE, &icon);
  return exit_code;
}
