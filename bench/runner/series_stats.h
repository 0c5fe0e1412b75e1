#pragma once
// How far timing series strayed from their wait.

#include <vector>

#include "timing_series.h"

namespace bench {

// Farther off than this, an interval is counted: a key that far from its moment is one a player
// could notice in a fast game, whatever the percentiles say.
inline constexpr double kFarOffMs = 2.0;

struct SeriesStats {
  // Of |interval − wait| over all intervals between consecutive events.
  double median_ms = 0;
  double p99_ms = 0;
  double p999_ms = 0;
  int far_off = 0;  // intervals more than kFarOffMs off
  // How far the events' pace drifted from the wait over the run: the least-squares slope of
  // event time against event number, less the wait, times the number of intervals. The first
  // event's lateness does not count, nor does one spike; lateness that piles up does.
  double drift_ms = 0;
};

// Repeats of one measurement taken together: the intervals of all of them pooled (none spans
// two repeats), the drift the repeats' drifts added up, as one run of them all would pile it
// up. Each repeat needs at least two events.
SeriesStats StatsOf(const std::vector<TimingSeries>& repeats);

}  // namespace bench
