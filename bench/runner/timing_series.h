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

// RESULT lines NAME_WAIT_expected and _received, and the statistics of series_stats.h as
// _median_ms, _p99_ms, _p999_ms, _over_2ms and _drift_ms; the points for the plot go to the
// data folder as keys-NAME-WAIT.dat. Reports an error instead when there are fewer than two
// events.
void ReportSeries(std::string_view name, const TimingSeries& series);

}  // namespace bench
