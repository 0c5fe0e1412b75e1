#pragma once
// Events meant to come one wait apart, and how far they strayed: the keys the client received,
// or the probe's wake-ups. Both are judged by the same statistics.

#include <string_view>
#include <vector>

namespace bench {

struct TimingSeries {
  int wait_ms = 0;
  int expected = 0;  // events asked for
  std::vector<double> stamps_ms;
};

// RESULT lines NAME_WAIT_expected, _received, _median_error_ms and _p99_error_ms (of
// |interval - wait|) and _drift_ms (last - first - (n - 1) * wait), and one KEY line per event
// for the plot. Reports an error instead when there are fewer than two events.
void ReportSeries(std::string_view name, const TimingSeries& series);

}  // namespace bench
