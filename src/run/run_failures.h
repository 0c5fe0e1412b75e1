#pragma once
// What a run could not do, told where the player is: on the status line of the window, in one
// notice from the tray for each episode (a player away from the window looks there), and in the
// tray's tool tip for as long as it lasts. An episode is keys that cannot be delivered, a close
// request that cannot be made, or a shutdown that cannot start. No beep: nobody may be there.

#include <string>

namespace app {
class TYandor;
}

namespace run {

// A new run starts with no failure to tell.
void ForgetFailures(app::TYandor& form);
// Each key: the first that fails begins an episode, the first that gets through again ends it.
void ReportKey(app::TYandor& form, bool delivered);
enum class CloseFailure { WindowNotFound, RequestNotPosted };
void ReportCloseFailed(app::TYandor& form, CloseFailure failure);
// Each start of the shutdown program, whether it started.
void ReportShutdown(app::TYandor& form, bool started);
// Whether the shutdown program was started, or tried, in this run.
bool ShutdownTried(const app::TYandor& form);
// What the tray tip says after the run's counter while failures last; empty when none does.
std::u16string FailureTip(const app::TYandor& form);

}  // namespace run
