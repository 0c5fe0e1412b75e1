// Morvek Yandor: presses one chosen key over and over in a chosen game window.

#include <windows.h>

#include <commctrl.h>

#include "app/yandor.h"
#include "platform/win32/win32_window_system.h"
#include "shell/main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // Before anything loads: no DLL from the program's folder or the current directory.
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);

  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);

  platform::Win32WindowSystem windows;
  shell::MainWindow main_window(instance);
  app::TYandor form(windows, main_window);
  if (!main_window.Create(form)) return 1;
  return main_window.RunMessageLoop();
}
