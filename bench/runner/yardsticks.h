#pragma once
// The windows of ours the program is measured against (baseline_window/): the bare baseline,
// the floor that adds what the program cannot do without, that floor holding the program's
// controls, and the floor holding only the wait bar and its label, set as a run on screen sets
// them.

#include <string>

namespace bench {

struct Yardstick {
  std::string name;  // in the results: "baseline", "floor", "controls_floor", "wait_bar"
  std::wstring exe;
  std::string window_class;  // of its main window
  std::string process;       // what the script looks for among the Linux processes
};

Yardstick BaselineYardstick();
Yardstick FloorYardstick();
Yardstick ControlsFloorYardstick();
Yardstick WaitBarYardstick();

}  // namespace bench
