#pragma once
// When each key is due. Tick k is aimed at the schedule's origin + k × wait, so timer lateness
// never adds up; every rule goes by the moment a key was posted, so a stall inside a key's own
// lookup counts as lateness too.

#include <cstdint>

#include "app/run_values.h"

namespace run {

// Lateness the timer itself causes: under Wine no wait is shorter than about 1.15 ms, so at
// the shortest waits a key is that late now and then and must be caught up at once to keep the
// pace. Only lateness beyond it is caught up at twice the pace at most.
inline constexpr std::int64_t kTimerRoundingUs = 2'000;

std::int64_t DueUs(const app::RunValues& run, std::int64_t tick);
// The schedule starts at that moment, with no tick yet.
void StartSchedule(app::RunValues& run, std::int64_t now_us);
// After a stall the schedule starts again from the key just posted. So it does after any
// lateness beyond the timer's rounding at waits whose half is shorter than that rounding: the
// timer cannot wait half of such a wait, so the lateness would only grow.
void RestartAfterAStall(app::RunValues& run, std::int64_t posted_at_us);
// The next tick at its own moment, whatever the lateness of this one, but never sooner than
// half a wait after a key later than the timer's rounding: such lateness is caught up at twice
// the pace at most, never in a bunch.
std::int64_t NextDueUs(const app::RunValues& run, std::int64_t posted_at_us);

}  // namespace run
