#include "app/yandor.h"

#include "app/readiness.h"
#include "game_windows/window_list.h"
#include "run/repeat_run.h"
#include "run/wait_progress.h"
#include "settings/end_action_choice.h"
#include "settings/key_choice.h"
#include "settings/numeric_fields.h"

namespace app {

TYandor::TYandor(platform::WindowSystem& window_system, Shell& app_shell)
    : windows(window_system), shell(app_shell) {
  ComboBox1.OnChange = [this] { settings::ComboBox1Change(*this); };
  Edit1.OnChange = [this] { settings::Edit1Change(*this); };
  Edit2.OnChange = [this] { settings::Edit2Change(*this); };
  Edit3.OnChange = [this] { settings::Edit3Change(*this); };
  RadioButton1.OnClick = [this] { settings::RadioButton1Click(*this); };
  RadioButton2.OnClick = [this] { settings::RadioButton2Click(*this); };
  RadioButton3.OnClick = [this] { settings::RadioButton3Click(*this); };
  RadioButton4.OnClick = [this] { settings::RadioButton4Click(*this); };
  RadioButton5.OnClick = [this] { settings::RadioButton5Click(*this); };
  ListBox1.OnClick = [this] { game_windows::ListBox1Click(*this); };
  Button2.OnClick = [this] { game_windows::Button2Click(*this); };
  Button1.OnClick = [this] { run::Button1Click(*this); };
  Timer1.OnTimer = [this] { run::Timer1Timer(*this); };
  Timer3.OnTimer = [this] { run::Timer3Timer(*this); };
  Timer4.OnTimer = [this] { run::Timer4Timer(*this); };
}

void TYandor::FormCreate() {
  game_windows::FillAtCreation(*this);
  UpdateStartButton(*this);
}

void TYandor::FormClose() { shell.HideTrayIcon(); }

void TYandor::FormShown(bool shown) {
  // Every resize of a window on screen says so again, the layout switch of Start among them.
  if (shown) in_tray = false;
  if (shown == window_shown) return;
  window_shown = shown;
  run::UpdateWaitTicker(*this);
}

}  // namespace app
