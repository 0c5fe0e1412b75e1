#pragma once
// What a run asks of the system's timer while it goes, and gives back when it ends: Windows 11
// ignores the timer requests of a process whose windows are all hidden unless told otherwise,
// and a timer that is not of the high-resolution kind needs the system's timer at 1 ms.

#include <windows.h>

namespace shell {

class TimerResolution {
 public:
  TimerResolution() = default;
  TimerResolution(const TimerResolution&) = delete;
  TimerResolution& operator=(const TimerResolution&) = delete;
  ~TimerResolution() { Lower(); }

  // Harmless when raised already.
  void Raise(bool needs_one_ms_period);
  void Lower();

 private:
  using TimePeriodFunction = UINT(WINAPI*)(UINT);
  bool LoadTimePeriodFunctions();

  bool raised_ = false;
  bool period_begun_ = false;
  TimePeriodFunction begin_period_ = nullptr;
  TimePeriodFunction end_period_ = nullptr;
};

}  // namespace shell
