#include "discovery.h"

#include <windows.h>

#include <string_view>

#include "buttons.h"
#include "list_controls.h"
#include "monotonic_clock.h"
#include "program.h"
#include "program_controls.h"
#include "stats.h"
#include "window_crowd.h"

namespace bench {
namespace {

// The plain walk, for comparison: every top-level window asked for its class, and the title of
// each game window. What a refresh would cost without the system filtering by class.
BOOL CALLBACK VisitWindow(HWND window, LPARAM found) {
  wchar_t name[257];
  const int length = GetClassNameW(window, name, 257);
  if (std::wstring_view(name, static_cast<std::size_t>(length > 0 ? length : 0)) ==
      L"Ultima Online") {
    wchar_t title[256];
    if (InternalGetWindowText(window, title, 256) > 0) ++*reinterpret_cast<int*>(found);
  }
  return TRUE;
}

double TimeEnumerationMs() {
  int found = 0;
  const double before = e2e::MonotonicNowMs();
  EnumWindows(VisitWindow, reinterpret_cast<LPARAM>(&found));
  return e2e::MonotonicNowMs() - before;
}

Discovery MeasureOne(const ProgramControls& controls, int windows, int clicks) {
  const WindowCrowd crowd(windows);
  // Making a large crowd takes seconds in which the program reads no message.
  WakeUp(controls);

  std::vector<double> times;
  std::vector<double> enumerations;
  for (int i = 0; i < clicks; ++i) {
    const double before = e2e::MonotonicNowMs();
    e2e::Click(controls.refresh_button);
    times.push_back(e2e::MonotonicNowMs() - before);
    enumerations.push_back(TimeEnumerationMs());
  }
  Discovery result;
  result.windows = windows;
  result.listed = static_cast<int>(e2e::ListItems(controls.game_list).size());
  result.median_ms = Median(times);
  result.enumeration_ms = Median(enumerations);
  return result;
}

}  // namespace

std::vector<Discovery> MeasureDiscovery(const std::vector<int>& crowd_sizes, int clicks) {
  e2e::Program program;
  const ProgramControls controls(program.window());
  std::vector<Discovery> results;
  for (const int windows : crowd_sizes) results.push_back(MeasureOne(controls, windows, clicks));
  return results;
}

}  // namespace bench
