#include "forms/timer.h"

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

}  // namespace forms
