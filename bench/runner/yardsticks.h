#pragma once
// The two windows of ours the program is measured against (baseline_window/): the bare
// baseline, and the floor that adds what the program cannot do without.

#include <string>

namespace bench {

struct Yardstick {
  std::string name;  // in the results: "baseline", "floor"
  std::wstring exe;
  std::string window_class;  // of its main window
  std::string process;       // what the script looks for among the Linux processes
};

Yardstick BaselineYardstick();
Yardstick FloorYardstick();

}  // namespace bench
