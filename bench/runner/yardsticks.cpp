#include "yardsticks.h"

#include "bench_paths.h"

namespace bench {

Yardstick BaselineYardstick() {
  return {"baseline", BaselineExe(), "MorvekBenchBaseline", "baseline_window.exe"};
}

Yardstick FloorYardstick() { return {"floor", FloorExe(), "MorvekBenchFloor", "floor_window.exe"}; }

Yardstick ControlsFloorYardstick() {
  return {"controls_floor", ControlsFloorExe(), "MorvekBenchControlsFloor", "controls_floor.exe"};
}

Yardstick WaitBarYardstick() {
  return {"wait_bar", WaitBarExe(), "MorvekBenchWaitBar", "wait_bar_window.exe"};
}

}  // namespace bench
