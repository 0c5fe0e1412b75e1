#include "app/yandor.h"

#include "app/readiness.h"
#include "game_windows/window_list.h"

namespace app {

TYandor::TYandor(platform::WindowSystem& window_system, Shell& app_shell)
    : windows(window_system), shell(app_shell) {
  ListBox1.OnClick = [this] { game_windows::ListBox1Click(*this); };
  Button2.OnClick = [this] { game_windows::Button2Click(*this); };
}

void TYandor::FormCreate() {
  game_windows::FillAtCreation(*this);
  UpdateStartButton(*this);
}

void TYandor::FormClose() { shell.HideTrayIcon(); }

}  // namespace app
