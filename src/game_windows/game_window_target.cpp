#include "game_windows/game_window_target.h"

#include "app/yandor.h"
#include "game_windows/morvek_functions.h"
#include "game_windows/window_list.h"

namespace game_windows {
namespace {

bool StillTheGameWindow(app::TYandor& form) {
  return IsGameClientTitled(form.window_system, form.game_window, ChosenTitle(form));
}

std::optional<platform::WindowHandle> LookUpGameWindow(app::TYandor& form) {
  const std::optional<platform::WindowHandle> found =
      FindGameClient(form.window_system, ChosenTitle(form));
  form.game_window = found.value_or(0);
  return found;
}

}  // namespace

std::optional<platform::WindowHandle> WindowForKey(app::TYandor& form) {
  if (form.game_window == 0) return LookUpGameWindow(form);
  if (StillTheGameWindow(form)) return form.game_window;
  form.game_window = 0;
  return std::nullopt;
}

std::optional<platform::WindowHandle> WindowToClose(app::TYandor& form) {
  if (form.game_window != 0 && StillTheGameWindow(form)) return form.game_window;
  return LookUpGameWindow(form);
}

}  // namespace game_windows
