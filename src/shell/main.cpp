// Morvek Yandor: presses one chosen key over and over in a chosen game window.

#include <windows.h>

#include <commctrl.h>

#include "app/yandor.h"
#include "platform/win32/win32_window_system.h"
#include "shell/main_window.h"
#include "wiring/event_handlers.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // Acts on the DLLs loaded from here on (those the system loads on demand): only from the
  // system folder, never from the program's folder or the current directory. The imported DLLs
  // are resolved before this line runs; they are all among the system's known DLLs, except
  // Common Controls, which comes from the side-by-side store that the manifest names.
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);

  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);

  platform::Win32WindowSystem window_system;
  shell::MainWindow main_window(instance);
  app::TYandor form(window_system, main_window);
  wiring::ConnectEventHandlers(form);
  if (!main_window.Create(form)) return 1;
  return main_window.RunMessageLoop();
}
