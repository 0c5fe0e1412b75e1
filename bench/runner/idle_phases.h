#pragma once
// The phases in which bench/run.sh samples CPU time and memory from the Linux side: the runner
// sets the state, marks its begin and end, and keeps still in between. A phase whose difference
// the background's spread could hide is tried again when the script asks (another_try.h).

#include <chrono>
#include <string>

#include "yardsticks.h"

namespace bench {

// Nothing of ours running, in `slices` back-to-back slices: what the prefix's own services cost
// the wineserver, and how much that varies.
void RunBackgroundPhases(int slices, std::chrono::seconds each);
// A yardstick window, idle for as long, then its memory mark.
void RunYardstickIdlePhase(const Yardstick& yardstick, std::chrono::seconds length);
// The timer probe waking every `wait_ms`, bare, then sending a key at each wake-up on the
// program's path: what a key costs the platform, and what its lookup and post add.
void RunProbePhases(int wait_ms, std::chrono::seconds each);
// One instance of the program from `exe` through its states: the settings layout, a run at
// 500 ms on screen, hidden in the tray after the run is stopped, and runs at 500 and 10 ms in the
// tray. Ends with a memory mark for the whole lifetime. `build` ends the name of each phase and
// mark: empty for the 64-bit build.
void RunProgramIdlePhases(const std::wstring& exe, const std::string& build,
                          std::chrono::seconds each);

}  // namespace bench
