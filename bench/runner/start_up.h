#pragma once
// Start-up time: from CreateProcess to the main window being visible.

#include <string>
#include <string_view>

namespace bench {

struct StartUp {
  double median_ms = 0;
  int child_windows = 0;  // in the visible main window, so that the floor's controls can be
                          // told to be as many as the program's
};

struct StartUps {
  StartUp program;
  StartUp baseline;
  StartUp floor;
  StartUp controls_floor;
};

// Starts the program and the three yardsticks `starts` times each, taking turns, after one start
// of each that is not counted (it fills the file cache). Throws std::runtime_error on a start
// that shows no window.
StartUps MeasureStartUps(int starts);

}  // namespace bench
