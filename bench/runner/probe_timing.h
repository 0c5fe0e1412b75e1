#pragma once
// The platform's limit for key timing, measured by our waitable-timer probe (bench/timer_probe)
// in its own process, as the program would run: bare, stamped by the probe at each wake-up, and
// on the program's path, each wake-up sending a key that a fake game client stamps on receipt.

#include "timing_series.h"

namespace bench {

struct ProbeTiming {
  TimingSeries wakeups;
  bool high_resolution = false;  // the system accepted CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
};

// Throws std::runtime_error when the probe fails or does not finish in time.
ProbeTiming MeasureProbe(int wait_ms, int wakeups);
// The keys as the client received them.
TimingSeries MeasureProbeOnPath(int wait_ms, int keys);

}  // namespace bench
