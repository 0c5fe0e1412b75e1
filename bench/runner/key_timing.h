#pragma once
// Key timing as the game client sees it: one run of the program against a fake client, timed
// by the client's own stamps on each WM_KEYDOWN.

#include "timing_series.h"

namespace bench {

// Shown: the settings window on screen. In the tray: minimised before the run is set up, the
// state players leave it in.
enum class WindowState { kShown, kInTray };

struct KeyTiming {
  TimingSeries keys;
  double first_delay_ms = 0;           // first key after the click on Start, less one wait
  double click_returned_after_ms = 0;  // Start's own time (StartedRun)
};

// Throws std::runtime_error when the run cannot be set up or does not end at its count.
KeyTiming MeasureKeyTiming(int wait_ms, int posts, WindowState state);

}  // namespace bench
