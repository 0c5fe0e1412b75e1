#pragma once
// The phases in which bench/run.sh samples CPU time and memory from the Linux side: the runner
// sets the state, marks its begin and end, and keeps still in between.

#include <chrono>

namespace bench {

// Nothing of ours running, in `slices` back-to-back slices: what the prefix's own services cost
// the wineserver, and how much that varies.
void RunBackgroundPhases(int slices, std::chrono::seconds each);
// One program instance through three states: the settings layout, a run at 500 ms, and hidden
// in the tray after the run is stopped. Ends with a memory mark for the whole lifetime.
void RunProgramIdlePhases(std::chrono::seconds each);
// The baseline window, idle for as long, then its memory mark.
void RunBaselineIdlePhase(std::chrono::seconds length);

}  // namespace bench
