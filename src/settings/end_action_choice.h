#pragma once
// Choosing what happens when the repeats are done only confirms the choice and enables the
// minutes field for the delayed shutdown; Start reads the choice.

namespace app {
class TYandor;
}

namespace settings {

void RadioButton1Click(app::TYandor& form);
void RadioButton2Click(app::TYandor& form);
void RadioButton3Click(app::TYandor& form);
void RadioButton4Click(app::TYandor& form);
void RadioButton5Click(app::TYandor& form);

}  // namespace settings
