#pragma once
// What happens when the repeats are done, for each option: read at Start, carried out at the
// count; and the shutdown's tries, wherever they come from.

namespace app {
class TYandor;
}

namespace run {

// The chosen option's code and summary, and for the delayed shutdown its minutes.
void ReadEndAction(app::TYandor& form);
// At Start: the delayed shutdown's minutes begin.
void ArmDelayedShutdown(app::TYandor& form);
// The tick that finds the counter at the count.
void EndRun(app::TYandor& form);
void Timer4Timer(app::TYandor& form);
// Whether the shutdown program that started let the shutdown through.
void ShutdownWatchTimerTimer(app::TYandor& form);

}  // namespace run
