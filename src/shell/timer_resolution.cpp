#include "shell/timer_resolution.h"

namespace shell {
namespace {

constexpr UINT kOneMs = 1;

// Throttled or not as the system sees fit: the state every process starts in.
void HonourTimerResolutionWhileHidden(bool honour) {
  PROCESS_POWER_THROTTLING_STATE state{};
  state.Version = PROCESS_POWER_THROTTLING_CURRENT_VERSION;
  state.ControlMask = honour ? PROCESS_POWER_THROTTLING_IGNORE_TIMER_RESOLUTION : 0;
  state.StateMask = 0;
  // Before Windows 11 the system refuses this class, and needs nothing of the kind.
  SetProcessInformation(GetCurrentProcess(), ProcessPowerThrottling, &state, sizeof(state));
}

}  // namespace

// winmm.dll is loaded only where it is needed, and only from the system folder.
bool TimerResolution::LoadTimePeriodFunctions() {
  if (begin_period_ != nullptr) return true;
  HMODULE winmm = LoadLibraryExW(L"winmm.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (winmm == nullptr) return false;
  begin_period_ = reinterpret_cast<TimePeriodFunction>(
      reinterpret_cast<void*>(GetProcAddress(winmm, "timeBeginPeriod")));
  end_period_ = reinterpret_cast<TimePeriodFunction>(
      reinterpret_cast<void*>(GetProcAddress(winmm, "timeEndPeriod")));
  return begin_period_ != nullptr && end_period_ != nullptr;
}

void TimerResolution::Raise(bool needs_one_ms_period) {
  if (raised_) return;
  raised_ = true;
  HonourTimerResolutionWhileHidden(true);
  if (needs_one_ms_period && LoadTimePeriodFunctions()) {
    period_begun_ = begin_period_(kOneMs) == 0;  // TIMERR_NOERROR
  }
}

void TimerResolution::Lower() {
  if (!raised_) return;
  raised_ = false;
  HonourTimerResolutionWhileHidden(false);
  if (period_begun_) end_period_(kOneMs);
  period_begun_ = false;
}

}  // namespace shell
