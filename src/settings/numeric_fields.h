#pragma once
// The wait, repeat and minutes fields hold a valid in-range integer at all times: a wrong entry
// is replaced at once and answered with a warning notice and a beep.

namespace app {
class TYandor;
}

namespace settings {

void Edit1Change(app::TYandor& form);
void Edit2Change(app::TYandor& form);
void Edit3Change(app::TYandor& form);

}  // namespace settings
