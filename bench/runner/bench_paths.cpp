/*
 * Turns the helper programs' paths, fixed as macros when the runner is built, into Windows paths.
 */
#include "bench_paths.h"

#include <string_view>

#include "text.h"

namespace bench {
namespace {

// The build hands over host paths; Wine maps the Unix root to drive Z:.
std::wstring WindowsPath(std::string_view path) {
  std::wstring windows_path = e2e::Wide(path);
  // Has to come before the loop, which leaves no forward slash to find: /a/b.exe becomes
  // Z:/a/b.exe, then Z:\a\b.exe. A relative path gets no drive, and an empty one stays empty.
  if (windows_path.starts_with(L'/')) windows_path.insert(0, L"Z:");
  for (auto& c : windows_path) {
    if (c == L'/') c = L'\\';
  }
  return windows_path;
}

}  // namespace

std::wstring BaselineExe() { return WindowsPath(BENCH_BASELINE_EXE); }

std::wstring FloorExe() { return WindowsPath(BENCH_FLOOR_EXE); }

std::wstring ControlsFloorExe() { return WindowsPath(BENCH_CONTROLS_FLOOR_EXE); }

std::wstring WaitBarExe() { return WindowsPath(BENCH_WAIT_BAR_EXE); }

std::wstring TimerProbeExe() { return WindowsPath(BENCH_TIMER_PROBE_EXE); }

std::wstring BusyLoopExe() { return WindowsPath(BENCH_BUSY_LOOP_EXE); }

std::wstring WindowCrowdExe() { return WindowsPath(BENCH_CROWD_EXE); }

std::wstring Program32Exe() { return WindowsPath(BENCH_PROGRAM32_EXE); }

}  // namespace bench
