#pragma once
// The wait bar and its seconds text: how much of the current wait has passed.

namespace app {
class TYandor;
}

namespace run {

// 25 updates a second look smooth, as film does; every update repaints the bar and its seconds,
// and under Wine each repaint costs the server too, so faster costs CPU the eye cannot use.
inline constexpr int kWaitTickerMs = 40;

// The ticker runs only while a run does and the window is on screen, so an idle program, or
// one waiting in the tray, redraws nothing.
void StartWaitProgress(app::TYandor& form);
void StopWaitProgress(app::TYandor& form);
void UpdateWaitTicker(app::TYandor& form);
// A key was just posted: the wait starts over.
void RestartWaitProgress(app::TYandor& form);
void Timer3Timer(app::TYandor& form);

}  // namespace run
