#pragma once
// The wait bar and its seconds text: how much of the current wait has passed.

namespace app {
class TYandor;
}

namespace run {

// The ticker runs only while a run does, so an idle program has no timer at all.
void StartWaitProgress(app::TYandor& form);
void StopWaitProgress(app::TYandor& form);
// A key was just posted: the wait starts over.
void RestartWaitProgress(app::TYandor& form);
void Timer3Timer(app::TYandor& form);

}  // namespace run
