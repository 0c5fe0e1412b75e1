#pragma once
// A crowded desktop (bench/window_crowd): N hidden top-level windows, every tenth of the game's
// class, for as long as this object lives.

#include <memory>

#include "child_process.h"

namespace bench {

class WindowCrowd {
 public:
  // Returns once every window exists; throws std::runtime_error if they do not come.
  explicit WindowCrowd(int windows);

 private:
  std::unique_ptr<e2e::Process> process_;
};

}  // namespace bench
