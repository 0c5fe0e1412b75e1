#pragma once
// The end of a run, whatever ends it (Stop, the count, the close): the phase goes back to idle
// and nothing of the run outlives it.

namespace app {
class TYandor;
}

namespace run {

// From Start until Stop or the end of the run: keys due, or a shutdown awaited after the count.
bool RunInProgress(const app::TYandor& form);
// A run left for the night must not find the system asleep after its idle time: awake while
// keys are due or a shutdown waits. The display may sleep.
void FollowKeepAwake(app::TYandor& form);
// Stop, and the count where no shutdown waits: the settings come back.
void StopRun(app::TYandor& form);
// The program is closing: the run ends with it.
void FormClose(app::TYandor& form);

}  // namespace run
