#pragma once
// Key timing as the game client sees it: one run of the program against a fake client, timed
// by the client's own stamps on each WM_KEYDOWN.

#include <vector>

namespace bench {

struct KeyTiming {
  int wait_ms = 0;
  int posts = 0;
  int received = 0;
  double median_error_ms = 0;  // of |interval - wait|
  double p99_error_ms = 0;
  double drift_ms = 0;        // last - first - (n - 1) * wait
  double first_delay_ms = 0;  // first key after the click on Start, less one wait
  std::vector<double> stamps_ms;
};

// Throws std::runtime_error when the run cannot be set up or delivers nothing.
KeyTiming MeasureKeyTiming(int wait_ms, int posts);
// One KEY line per received key, for the plot.
void EmitKeyLines(const KeyTiming& timing);

}  // namespace bench
