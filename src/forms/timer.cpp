#include "forms/timer.h"

namespace forms {
namespace {

// Runs its action when the scope ends, whether normally or by an exception.
template <typename Action>
class AtScopeEnd {
 public:
  explicit AtScopeEnd(Action action) : action_(action) {}
  AtScopeEnd(const AtScopeEnd&) = delete;
  AtScopeEnd& operator=(const AtScopeEnd&) = delete;
  ~AtScopeEnd() { action_(); }

 private:
  Action action_;
};

}  // namespace

void Timer::SetInterval(int interval_ms) {
  if (interval_ms_ == interval_ms) return;
  interval_ms_ = interval_ms;
  Changed();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled_ == enabled && (enabled || !due_us_)) return;
  enabled_ = enabled;
  if (!enabled) due_us_.reset();
  Changed();
}

void Timer::AimAt(std::int64_t due_us) {
  if (enabled_ && due_us_ == due_us) return;
  enabled_ = true;
  due_us_ = due_us;
  Changed();
}

void Timer::Tick() {
  if (!running() || !OnTimer) return;
  const std::optional<std::int64_t> aimed = due_us_;
  const AtScopeEnd keep_aimed([&] {
    if (!aimed || due_us_ != aimed || !running()) return;
    if (interval_ms_ > 0) {
      AimAt(*aimed + std::int64_t{interval_ms_} * 1000);
    } else {
      SetEnabled(false);
    }
  });
  OnTimer();
}

void Timer::BindPeer(TimerPeer* peer) {
  peer_ = peer;
  Changed();
}

void Timer::Changed() {
  if (peer_ != nullptr) peer_->TimerChanged(*this);
}

}  // namespace forms
