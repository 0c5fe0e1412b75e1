#include "start_up.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "child_process.h"
#include "monotonic_clock.h"
#include "paths.h"
#include "program_controls.h"
#include "stats.h"
#include "top_windows.h"
#include "yardsticks.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

struct Starter {
  std::wstring exe;
  std::string_view window_class;
  std::vector<double> times_ms = {};
};

bool HasVisibleWindow(std::string_view window_class, DWORD process_id) {
  for (HWND window :
       e2e::FindTopWindows({.window_class = std::string(window_class), .process_id = process_id})) {
    if (IsWindowVisible(window)) return true;
  }
  return false;
}

double TimeToVisibleMs(const std::wstring& exe, std::string_view window_class) {
  const double started_ms = e2e::MonotonicNowMs();
  e2e::Process process(exe, {});
  const double deadline_ms = started_ms + 10000;
  // A short sleep between looks: finer than the start-up by far, yet leaves the CPU to it.
  while (!HasVisibleWindow(window_class, process.id())) {
    if (e2e::MonotonicNowMs() > deadline_ms || !process.IsRunning()) {
      throw std::runtime_error("no visible " + std::string(window_class) + " window");
    }
    std::this_thread::sleep_for(2ms);
  }
  const double visible_ms = e2e::MonotonicNowMs() - started_ms;
  for (HWND window : e2e::FindTopWindows(
           {.window_class = std::string(window_class), .process_id = process.id()})) {
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  process.WaitForExit(5s);
  return visible_ms;
}

}  // namespace

StartUp MeasureStartUp(int starts) {
  Starter program{e2e::ProgramExe(), kProgramWindowClass};
  const Yardstick baseline_window = BaselineYardstick();
  const Yardstick floor_window = FloorYardstick();
  Starter baseline{baseline_window.exe, baseline_window.window_class};
  Starter floor{floor_window.exe, floor_window.window_class};
  for (Starter* starter : {&program, &baseline, &floor}) {
    TimeToVisibleMs(starter->exe, starter->window_class);
  }
  for (int i = 0; i < starts; ++i) {
    for (Starter* starter : {&program, &baseline, &floor}) {
      starter->times_ms.push_back(TimeToVisibleMs(starter->exe, starter->window_class));
    }
  }
  return {Median(program.times_ms), Median(baseline.times_ms), Median(floor.times_ms)};
}

}  // namespace bench
