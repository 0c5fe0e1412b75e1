#include "forms/timer.h"

namespace forms {

void Timer::SetIntervalUs(std::int64_t interval_us) {
  if (interval_us_ == interval_us) return;
  interval_us_ = interval_us;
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

}  // namespace forms
