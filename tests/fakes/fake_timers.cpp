#include "fakes/fake_timers.h"

#include <algorithm>

namespace fakes {

std::int64_t FakeTimers::DueAfter(const forms::Timer& timer) const {
  // An aimed timer whose moment has passed fires at once, as a waitable timer does.
  const std::int64_t due =
      (timer.due_us() ? std::max(*timer.due_us(), clock_.now_us)
                      : clock_.now_us + std::int64_t{timer.interval_ms()} * 1000) +
      latency_us_;
  if (granularity_us_ == 0) return due;
  // The first system tick after the due time: never early, up to one tick late.
  return (due / granularity_us_ + 1) * granularity_us_;
}

void FakeTimers::TimerChanged(forms::Timer& timer) {
  if (timer.running()) {
    due_us_[&timer] = DueAfter(timer);
  } else {
    due_us_.erase(&timer);
  }
}

void FakeTimers::AdvanceMs(std::int64_t ms) {
  const std::int64_t target = clock_.now_us + ms * 1000;
  for (;;) {
    auto next = due_us_.end();
    for (auto it = due_us_.begin(); it != due_us_.end(); ++it) {
      if (next == due_us_.end() || it->second < next->second) next = it;
    }
    if (next == due_us_.end() || next->second > target) break;
    forms::Timer* timer = next->first;
    // A timer overdue since the clock jumped (sleep, a stall) fires once, now.
    clock_.now_us = std::max(clock_.now_us, next->second);
    next->second = DueAfter(*timer);
    timer->Tick();
  }
  clock_.now_us = target;
}

void FakeTimers::StallMs(std::int64_t ms) {
  clock_.now_us += ms * 1000;
  AdvanceMs(0);
}

}  // namespace fakes
