#pragma once
// The benchmark's own helper programs, built beside the runner; the build passes their paths.

#include <string>

namespace bench {

std::wstring BaselineExe();
std::wstring FloorExe();
std::wstring ControlsFloorExe();
std::wstring WaitBarExe();
std::wstring TimerProbeExe();
std::wstring BusyLoopExe();
std::wstring WindowCrowdExe();
// The 32-bit build of the program, made in a tree of its own; empty when it was not made.
std::wstring Program32Exe();

}  // namespace bench
