#pragma once
// Start-up time: from CreateProcess to the main window being visible.

#include <string>
#include <string_view>

namespace bench {

// Medians.
struct StartUp {
  double program_ms = 0;
  double baseline_ms = 0;
  double floor_ms = 0;
};

// Starts the program, the baseline and the floor `starts` times each, taking turns, after one
// start of each that is not counted (it fills the file cache). Throws std::runtime_error on a start
// that shows no window.
StartUp MeasureStartUp(int starts);

}  // namespace bench
