#include "start_up.h"

#include <windows.h>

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
  std::string window_class;
  std::vector<double> times_ms = {};
  int child_windows = 0;
};

HWND VisibleWindow(std::string_view window_class, DWORD process_id) {
  for (HWND window :
       e2e::FindTopWindows({.window_class = std::string(window_class), .process_id = process_id})) {
    if (IsWindowVisible(window)) return window;
  }
  return nullptr;
}

BOOL CALLBACK CountWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

int ChildWindowsOf(HWND window) {
  int count = 0;
  EnumChildWindows(window, CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

// Also counts the window's children, once it is visible.
double TimeToVisibleMs(Starter& starter) {
  const double started_ms = e2e::MonotonicNowMs();
  e2e::Process process(starter.exe, {});
  const double deadline_ms = started_ms + 10000;
  HWND window = nullptr;
  // A short sleep between looks: finer than the start-up by far, yet leaves the CPU to it.
  while (!(window = VisibleWindow(starter.window_class, process.id()))) {
    if (e2e::MonotonicNowMs() > deadline_ms || !process.IsRunning()) {
      throw std::runtime_error("no visible " + std::string(starter.window_class) + " window");
    }
    std::this_thread::sleep_for(2ms);
  }
  const double visible_ms = e2e::MonotonicNowMs() - started_ms;
  starter.child_windows = ChildWindowsOf(window);
  PostMessageW(window, WM_CLOSE, 0, 0);
  process.WaitForExit(5s);
  return visible_ms;
}

StartUp Summary(const Starter& starter) {
  return {Median(starter.times_ms), starter.child_windows};
}

}  // namespace

StartUps MeasureStartUps(int starts) {
  Starter program{e2e::ProgramExe(), std::string(kProgramWindowClass)};
  std::vector<Starter> yardsticks;
  for (const Yardstick& yardstick :
       {BaselineYardstick(), FloorYardstick(), ControlsFloorYardstick()}) {
    yardsticks.push_back({yardstick.exe, yardstick.window_class});
  }
  std::vector<Starter*> all{&program};
  for (Starter& yardstick : yardsticks) all.push_back(&yardstick);
  for (Starter* starter : all) TimeToVisibleMs(*starter);
  for (int i = 0; i < starts; ++i) {
    for (Starter* starter : all) starter->times_ms.push_back(TimeToVisibleMs(*starter));
  }
  return {Summary(program), Summary(yardsticks[0]), Summary(yardsticks[1]), Summary(yardsticks[2])};
}

}  // namespace bench
