#pragma once

namespace app {
class TYandor;
}

namespace settings {

void ComboBox1Change(app::TYandor& form);

}  // namespace settings
