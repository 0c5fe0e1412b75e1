#include "run/schedule.h"

#include <algorithm>

namespace run {
namespace {

// A tick later than one wait and than this could not run in time (sleep, a stalled or busy
// machine, a debugger). Lateness up to a few system timer ticks is the timer's own rounding,
// which the schedule absorbs; a stall is not caught up with a burst of keys.
constexpr std::int64_t kStallMinUs = 50'000;
constexpr std::int64_t kUsPerMs = 1000;

std::int64_t WaitUs(const app::RunValues& run) { return std::int64_t{run.WaitMs} * kUsPerMs; }

std::int64_t Lateness(const app::RunValues& run, std::int64_t posted_at_us) {
  return posted_at_us - DueUs(run, run.TicksSinceOrigin);
}

}  // namespace

std::int64_t DueUs(const app::RunValues& run, std::int64_t tick) {
  return run.ScheduleOriginUs + tick * WaitUs(run);
}

void StartSchedule(app::RunValues& run, std::int64_t now_us) {
  run.ScheduleOriginUs = now_us;
  run.TicksSinceOrigin = 0;
}

void RestartAfterAStall(app::RunValues& run, std::int64_t posted_at_us) {
  const bool cannot_catch_up = WaitUs(run) / 2 < kTimerRoundingUs;
  const std::int64_t stall = cannot_catch_up ? kTimerRoundingUs : kStallMinUs;
  if (Lateness(run, posted_at_us) > std::max(WaitUs(run), stall)) {
    StartSchedule(run, posted_at_us);
  }
}

std::int64_t NextDueUs(const app::RunValues& run, std::int64_t posted_at_us) {
  const std::int64_t due = DueUs(run, run.TicksSinceOrigin + 1);
  if (Lateness(run, posted_at_us) <= kTimerRoundingUs) return due;
  return std::max(due, posted_at_us + WaitUs(run) / 2);
}

}  // namespace run
