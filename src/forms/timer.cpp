#include "forms/timer.h"

#include "common/at_scope_end.h"

namespace forms {

void Timer::SetInterval(int interval_ms) {
  if (interval_ms_ == interval_ms) return;
  interval_ms_ = interval_ms;
  Changed();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed();
}

void Timer::Tick() {
  if (running() && OnTimer) OnTimer();
}

void Timer::BindPeer(TimerPeer* peer) {
  peer_ = peer;
  Changed();
}

void Timer::Changed() {
  if (peer_ != nullptr) peer_->TimerChanged(*this);
}

void AimedTimer::AimAt(std::int64_t due_us) {
  if (due_us_ == due_us) return;
  due_us_ = due_us;
  Changed();
}

void AimedTimer::Stop() {
  if (!due_us_) return;
  due_us_.reset();
  Changed();
}

bool AimedTimer::TickIfDue(std::int64_t now_us) {
  if (!due_us_ || now_us < *due_us_ || !OnTimer) return false;
  const std::int64_t aimed = *due_us_;
  const common::AtScopeEnd keep_aimed([&] {
    if (due_us_ != aimed) return;
    if (interval_ms_ > 0) {
      AimAt(aimed + std::int64_t{interval_ms_} * 1000);
    } else {
      Stop();
    }
  });
  OnTimer();
  return true;
}

void AimedTimer::BindPeer(AimedTimerPeer* peer) {
  peer_ = peer;
  Changed();
}

void AimedTimer::Changed() {
  if (peer_ != nullptr) peer_->TimerChanged(*this);
}

}  // namespace forms
