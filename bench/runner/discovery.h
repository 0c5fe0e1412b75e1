#pragma once
// Finding the game windows on a crowded desktop: how long the program's list refresh takes with
// N top-level windows present, a tenth of them game clients.

#include <vector>

namespace bench {

struct Discovery {
  int windows = 0;
  int listed = 0;             // entries in the list after the refresh; should be windows / 10
  double median_ms = 0;       // of the timed clicks on the refresh button
  double enumeration_ms = 0;  // the plain walk over the windows done by the runner, median
};

// One program instance; for each crowd size a fresh crowd, `clicks` timed refreshes.
std::vector<Discovery> MeasureDiscovery(const std::vector<int>& crowd_sizes, int clicks);

}  // namespace bench
