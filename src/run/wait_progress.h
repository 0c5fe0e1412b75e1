#pragma once
// The wait bar and its seconds text: how much of the current wait has passed.

#include <cstdint>

namespace app {
class TYandor;
}

namespace run {

// The ticker runs only while keys are due and the window is on screen, so an idle program, one
// waiting in the tray, or one waiting for its shutdown after the count, redraws nothing.
void FollowWaitTicker(app::TYandor& form);
// A key was just posted: the wait starts over.
void RestartWaitProgress(app::TYandor& form);
// The bar and its seconds at that much of the wait; the whole wait at the moment a key goes,
// which the ticker, sampling, would seldom hit.
void ShowWaitPassed(app::TYandor& form, std::int64_t passed_ms);
void Timer3Timer(app::TYandor& form);

}  // namespace run
