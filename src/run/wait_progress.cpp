#include "run/wait_progress.h"

#include <algorithm>

#include "app/yandor.h"
#include "run/seconds_text.h"

namespace run {

void FollowWaitTicker(app::TYandor& form) {
  // The bar catches up at the first tick: it shows the time that really passed.
  form.Timer3.SetEnabled(form.on_screen && form.run.Phase == app::RunPhase::KeysDue);
}

void RestartWaitProgress(app::TYandor& form) {
  form.run.WaitStartedAtMs = form.window_system.NowMs();
}

void ShowWaitPassed(app::TYandor& form, std::int64_t passed_ms) {
  form.ProgressBar1.SetPosition(
      static_cast<int>(std::min<std::int64_t>(passed_ms, form.run.WaitMs)));
  form.Label8.SetText(
      SecondsText(form.ProgressBar1.position(), form.window_system.DecimalSeparator()) + u".sn");
}

void Timer3Timer(app::TYandor& form) {
  // By the time that really passed: the timer's own rate differs from system to system.
  ShowWaitPassed(form, form.window_system.NowMs() - form.run.WaitStartedAtMs);
}

}  // namespace run
