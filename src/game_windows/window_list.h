#pragma once
// The handlers of the game-window list: filled at creation, refreshed on demand, and the
// user's choice of the window that is to receive the keys.

#include <string>

namespace app {
class TYandor;
}

namespace game_windows {

// The title chosen in the list; only while one is chosen.
const std::u16string& ChosenTitle(const app::TYandor& form);

void FillAtCreation(app::TYandor& form);
void Button2Click(app::TYandor& form);
void ListBox1Click(app::TYandor& form);

}  // namespace game_windows
