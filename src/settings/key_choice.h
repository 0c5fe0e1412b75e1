#pragma once
// The key to press: chosen in the key selector, whose items are the labels of the key table.

#include <string>

namespace app {
class TYandor;
}

namespace settings {

void ComboBox1Change(app::TYandor& form);

// The chosen key's label and virtual-key code; only once a key is chosen.
const std::u16string& ChosenKeyLabel(const app::TYandor& form);
int ChosenKeyCode(const app::TYandor& form);

}  // namespace settings
