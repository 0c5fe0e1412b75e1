#include "shell/precise_timer.h"

#include <algorithm>

#include "platform/win32/monotonic_clock.h"
#include "shell/exception_boundary.h"

namespace shell {
namespace {

// From Windows 10 version 1803; older systems refuse the flag.
constexpr DWORD kHighResolution = 0x00000002;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION

// For the stand-in's callback, which the system calls with no pointer of ours.
PreciseTimer* stand_in_owner = nullptr;

}  // namespace

PreciseTimer::~PreciseTimer() {
  if (handle_ != nullptr) CloseHandle(handle_);
}

void PreciseTimer::Bind(HWND window, UINT_PTR window_timer_id, forms::AimedTimer& timer) {
  stand_in_owner = this;
  window_ = window;
  window_timer_id_ = window_timer_id;
  handle_ = CreateWaitableTimerExW(nullptr, nullptr, kHighResolution, TIMER_ALL_ACCESS);
  high_resolution_ = handle_ != nullptr;
  if (handle_ == nullptr) handle_ = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
  timer_ = &timer;
  timer.BindPeer(this);
}

void PreciseTimer::TimerChanged(forms::AimedTimer&) { Arm(); }

void PreciseTimer::OnWakeUp() {
  // Early: a signal of an aim since changed (the system may keep it across re-arming), or the
  // window timer's rounding. The rest of the wait is armed again.
  if (!timer_->TickIfDue(platform::MonotonicMicroseconds())) Arm();
}

void PreciseTimer::TickIfDue() {
  if (timer_ != nullptr) timer_->TickIfDue(platform::MonotonicMicroseconds());
}

void CALLBACK PreciseTimer::OnStandInTimer(HWND, UINT, UINT_PTR, DWORD) {
  // Called from the dispatch of its message, outside the window procedure's boundary.
  if (stand_in_owner != nullptr) Guarded([] { stand_in_owner->OnWakeUp(); }, [] {});
}

void PreciseTimer::EnterForeignLoop() {
  ++foreign_loops_;
  Arm();
}

void PreciseTimer::LeaveForeignLoop() {
  foreign_loops_ = std::max(0, foreign_loops_ - 1);
  Arm();
}

void PreciseTimer::Arm() {
  if (!timer_->running()) {
    if (handle_ != nullptr) CancelWaitableTimer(handle_);
    SetWindowTimer(0);
    resolution_.Lower();
    return;
  }
  // Only while keys are due: a finer system timer costs power for the whole machine.
  resolution_.Raise(!high_resolution_);
  const std::int64_t wait_us =
      std::max<std::int64_t>(*timer_->due_us() - platform::MonotonicMicroseconds(), 0);
  // Negative: relative to now, in 100 ns units; relative, so a change of the clock's time of
  // day does not move it.
  LARGE_INTEGER due;
  due.QuadPart = -wait_us * 10;
  const bool armed =
      handle_ != nullptr && SetWaitableTimer(handle_, &due, 0, nullptr, nullptr, FALSE) != FALSE;
  if (foreign_loops_ > 0) {
    // As often as window timers tick: each tick sends the key that is due by then.
    if (window_timer_ms_ != USER_TIMER_MINIMUM) SetWindowTimer(USER_TIMER_MINIMUM);
  } else if (!armed) {
    const auto ms = static_cast<UINT>((wait_us + 999) / 1000);
    SetWindowTimer(std::max<UINT>(ms, USER_TIMER_MINIMUM));
  } else {
    SetWindowTimer(0);
  }
}

void PreciseTimer::SetWindowTimer(UINT ms) {
  if (ms == 0) {
    if (window_timer_ms_ != 0) KillTimer(window_, window_timer_id_);
  } else {
    // Set again even at the same interval: the interval starts over from now.
    SetTimer(window_, window_timer_id_, ms, OnStandInTimer);
  }
  window_timer_ms_ = ms;
}

}  // namespace shell
