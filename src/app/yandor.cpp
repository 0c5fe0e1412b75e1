#include "app/yandor.h"

namespace app {

TYandor::TYandor(platform::WindowSystem& system, Shell& app_shell)
    : window_system(system), shell(app_shell) {
  // Idle, the icon's tool tip is the program's title.
  tray_tip = Form.text();
}

void TYandor::SetOnScreen(bool shown) {
  // Every resize of a window on screen says so again, the layout switch of Start among them.
  if (shown) in_tray = false;
  if (shown == on_screen) return;
  on_screen = shown;
  Raise(OnScreenChange);
}

}  // namespace app
