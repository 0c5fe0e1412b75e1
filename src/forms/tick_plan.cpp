#include "forms/tick_plan.h"

#include <algorithm>

namespace forms {

TickPlan PlanTick(const TickFacts& facts) {
  if (!facts.due_us) return {};
  TickPlan plan;
  plan.resolution = facts.high_resolution ? TimerResolutionAsk::kHonouredWhileHidden
                                          : TimerResolutionAsk::kHonouredAtOneMs;
  plan.waitable_due_us = facts.due_us;
  if (facts.foreign_loop) {
    // As often as window timers tick: each tick sends the key that is due by then. One that
    // ticks already goes on at its pace rather than start over.
    plan.stand_in_ms = kStandInMinimumMs;
    plan.stand_in_keeps_pace = true;
  } else if (!facts.waitable_timer_armed) {
    // Aimed at the moment itself, rounded up: a tick before it would find nothing due.
    const std::int64_t wait_us = std::max<std::int64_t>(*facts.due_us - facts.now_us, 0);
    const auto ms = static_cast<int>((wait_us + 999) / 1000);
    plan.stand_in_ms = std::max(ms, kStandInMinimumMs);
  }
  return plan;
}

}  // namespace forms
