#include "start_up.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench_paths.h"
#include "child_process.h"
#include "monotonic_clock.h"
#include "paths.h"
#include "program_controls.h"
#include "stats.h"
#include "top_windows.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kBaselineWindowClass = "MorvekBenchBaseline";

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
  TimeToVisibleMs(e2e::ProgramExe(), kProgramWindowClass);
  TimeToVisibleMs(BaselineExe(), kBaselineWindowClass);
  std::vector<double> program;
  std::vector<double> baseline;
  for (int i = 0; i < starts; ++i) {
    program.push_back(TimeToVisibleMs(e2e::ProgramExe(), kProgramWindowClass));
    baseline.push_back(TimeToVisibleMs(BaselineExe(), kBaselineWindowClass));
  }
  return {Median(program), Median(baseline)};
}

}  // namespace bench
