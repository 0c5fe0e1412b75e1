#pragma once
// A crowded desktop (bench/window_crowd): N hidden top-level windows, some of them of the
// game's class, for as long as this object lives.

#include <memory>

#include "child_process.h"

namespace bench {

class WindowCrowd {
 public:
  // Returns once every window exists; throws std::runtime_error if they do not come.
  // `game_clients` of them of the game's class, spread evenly; every tenth by default.
  explicit WindowCrowd(int windows, int game_clients = -1);

 private:
  std::unique_ptr<e2e::Process> process_;
};

}  // namespace bench
