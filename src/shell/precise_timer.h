#pragma once
// A form timer on a waitable timer that the message loop waits on. Window timers tick no finer
// than the system's timer (10 ms under Wine, 15.6 ms on Windows) and are coalesced and
// throttled while their window is hidden, as ours is in the tray for most of a run.

#include <windows.h>

#include <cstdint>

#include "forms/timer.h"
#include "shell/timer_resolution.h"

namespace shell {

class PreciseTimer : public forms::TimerPeer {
 public:
  PreciseTimer() = default;
  PreciseTimer(const PreciseTimer&) = delete;
  PreciseTimer& operator=(const PreciseTimer&) = delete;
  ~PreciseTimer() override;

  // False when the system made no waitable timer; the timer is then left unbound.
  bool Bind(forms::Timer& timer);
  // What the message loop waits on; signalled when the interval has passed.
  HANDLE handle() const { return handle_; }
  void TimerChanged(forms::Timer& timer) override;
  // The handle was signalled: the timer ticks, and its next interval starts.
  void OnSignalled();

 private:
  void Arm();

  HANDLE handle_ = nullptr;
  // When the armed interval ends. Arming again does not take back a signal already given (Wine
  // keeps it), so a signal that comes before its time is one of an interval set aside.
  std::int64_t due_us_ = 0;
  bool armed_in_tick_ = false;
  bool high_resolution_ = false;
  forms::Timer* timer_ = nullptr;
  TimerResolution resolution_;
};

}  // namespace shell
