#pragma once
// How far timing series strayed from their wait.

#include <array>
#include <vector>

#include "timing_series.h"

namespace bench {

// Farther off than these, a key is counted; the counts are what a row is judged by. 2 ms is the
// timer's own rounding under Wine, so a key off by more is off its moment in a way the timer
// alone does not explain; 5 ms is beyond anything the timer does by itself: a stall.
inline constexpr std::array<double, 2> kFarOffMs = {2.0, 5.0};

// What is counted of the intervals between consecutive events.
struct IntervalCounts {
  int intervals = 0;
  // Keys more than each bound off their moment: off against the key before them and against the
  // last key that kept its moment. A late key that the next one makes up for leaves two intervals
  // off; counted by intervals, each stall would weigh twice, and a judge that takes the counts
  // for independent events would see twice the evidence there is.
  std::array<int, kFarOffMs.size()> far_off{};
  // How far the events' pace drifted from the wait over the run: the least-squares slope of
  // event time against event number, less the wait, times the number of intervals. The first
  // event's lateness does not count, nor does one spike; lateness that piles up does.
  double drift_ms = 0;
};

struct SeriesStats {
  // Of |interval − wait| over all intervals between consecutive events.
  double median_ms = 0;
  double p99_ms = 0;
  double p999_ms = 0;
  IntervalCounts all;
  // Each repeat's, in order: how far they differ says how closely the counts can be read.
  std::vector<IntervalCounts> each;
};

// Repeats of one measurement taken together: the intervals of all of them pooled (none spans
// two repeats), the drift the repeats' drifts added up, as one run of them all would pile it
// up; each repeat's counts also kept apart. Each repeat needs at least two events.
SeriesStats StatsOf(const std::vector<TimingSeries>& repeats);

}  // namespace bench
