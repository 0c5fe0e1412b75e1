#pragma once
// The handlers of the game-window list: filled at creation, refreshed on demand, and the
// user's choice of the window that is to receive the keys.

namespace app {
class TYandor;
}

namespace game_windows {

void FillAtCreation(app::TYandor& form);
void Button2Click(app::TYandor& form);
void ListBox1Click(app::TYandor& form);

}  // namespace game_windows
