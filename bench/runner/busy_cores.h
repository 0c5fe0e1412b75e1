#pragma once
// Every core kept busy, as a game beside the program keeps them: one busy-loop process per
// core for as long as this object lives.

#include <memory>
#include <vector>

#include "child_process.h"

namespace bench {

class BusyCores {
 public:
  // Throws std::runtime_error when a loop cannot be started.
  BusyCores();
  int count() const { return static_cast<int>(loops_.size()); }

 private:
  std::vector<std::unique_ptr<e2e::Process>> loops_;
};

}  // namespace bench
