#pragma once
// What the program asked of the fakes that share one log, in the order it asked: for tests of
// the order of steps that go to different fakes.

#include <string>
#include <vector>

namespace fakes {

using EventLog = std::vector<std::string>;

}  // namespace fakes
