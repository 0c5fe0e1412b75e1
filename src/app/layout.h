#pragma once
// The two arrangements of the main window: the settings while idle, the run summary while
// running. The group not in use is moved out of view, and hidden with it, so that neither the
// eye nor the keyboard reaches it.

namespace app {

class TYandor;

// Where the group not in use stands: left of it, far outside any window.
inline constexpr int kOutOfView = 5000;

void ApplySettingsLayout(TYandor& form);
void ApplyRunningLayout(TYandor& form);

}  // namespace app
