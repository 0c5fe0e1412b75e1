#include "timer_granularity.h"

#include <windows.h>

#include <stdexcept>
#include <vector>

#include "monotonic_clock.h"
#include "stats.h"

namespace bench {

double MeasureTimerGranularityMs(int ticks) {
  // A thread timer: no window needed, WM_TIMER arrives in this thread's queue.
  const UINT_PTR timer = SetTimer(nullptr, 0, 1, nullptr);
  if (timer == 0) throw std::runtime_error("SetTimer failed");
  std::vector<double> stamps;
  const double deadline = e2e::MonotonicNowMs() + 10000;
  while (stamps.size() <= static_cast<std::size_t>(ticks) && e2e::MonotonicNowMs() < deadline) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_TIMER);
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) {
      if (message.wParam == timer) stamps.push_back(e2e::MonotonicNowMs());
    }
  }
  KillTimer(nullptr, timer);
  if (stamps.size() < 2) throw std::runtime_error("the 1 ms timer did not tick");
  std::vector<double> intervals;
  for (std::size_t i = 1; i < stamps.size(); ++i) intervals.push_back(stamps[i] - stamps[i - 1]);
  return Median(intervals);
}

}  // namespace bench
