#include "shell/precise_timer.h"

#include "platform/win32/monotonic_clock.h"

namespace shell {
namespace {

// From Windows 10 version 1803; older systems refuse the flag.
constexpr DWORD kHighResolution = 0x00000002;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION

}  // namespace

PreciseTimer::~PreciseTimer() {
  if (handle_ != nullptr) CloseHandle(handle_);
}

bool PreciseTimer::Bind(forms::Timer& timer) {
  handle_ = CreateWaitableTimerExW(nullptr, nullptr, kHighResolution, TIMER_ALL_ACCESS);
  high_resolution_ = handle_ != nullptr;
  if (handle_ == nullptr) handle_ = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
  if (handle_ == nullptr) return false;
  timer_ = &timer;
  timer.BindPeer(this);
  return true;
}

void PreciseTimer::TimerChanged(forms::Timer& timer) {
  if (timer.running()) {
    // Only while the timer runs: a finer system timer costs power for the whole machine.
    resolution_.Raise(!high_resolution_);
    Arm();
  } else {
    CancelWaitableTimer(handle_);
    resolution_.Lower();
  }
}

void PreciseTimer::OnSignalled() {
  if (!timer_->running() || platform::MonotonicMicroseconds() < due_us_) return;
  armed_in_tick_ = false;
  timer_->Tick();
  // A tick that set no new interval keeps the one it had, as a window timer does.
  if (!armed_in_tick_ && timer_->running()) Arm();
}

void PreciseTimer::Arm() {
  due_us_ = platform::MonotonicMicroseconds() + timer_->interval_us();
  armed_in_tick_ = true;
  // Negative: relative to now, in 100 ns units.
  LARGE_INTEGER due;
  due.QuadPart = -timer_->interval_us() * 10;
  SetWaitableTimer(handle_, &due, 0, nullptr, nullptr, FALSE);
}

}  // namespace shell
