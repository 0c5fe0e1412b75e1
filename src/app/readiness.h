#pragma once

namespace app {

class TYandor;

// Start is possible only once a key and a game window are both chosen. Called whenever either
// choice changes, so no timer has to poll for it.
void UpdateStartButton(TYandor& form);

}  // namespace app
