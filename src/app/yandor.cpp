#include "app/yandor.h"

namespace app {

TYandor::TYandor(platform::WindowSystem& system, Shell& app_shell)
    : window_system(system), shell(app_shell) {}

void TYandor::FormCreate() {
  if (OnCreate) OnCreate();
}

void TYandor::FormClose() {
  if (OnClose) OnClose();
  shell.HideTrayIcon();
}

void TYandor::FormShown(bool shown) {
  // Every resize of a window on screen says so again, the layout switch of Start among them.
  if (shown) in_tray = false;
  if (shown == window_shown) return;
  window_shown = shown;
  if (OnShownChange) OnShownChange();
}

}  // namespace app
