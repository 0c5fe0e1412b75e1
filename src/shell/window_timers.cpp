#include "shell/window_timers.h"

namespace shell {

void WindowTimers::Bind(HWND window, forms::Timer& timer) {
  window_ = window;
  const UINT_PTR id = timers_.size() + 1;
  timers_[id] = &timer;
  ids_[&timer] = id;
  timer.BindPeer(this);
}

void WindowTimers::TimerChanged(forms::Timer& timer) {
  const UINT_PTR id = ids_.at(&timer);
  // SetTimer on a running id starts its interval over, as a changed interval should.
  if (timer.running()) {
    SetTimer(window_, id, static_cast<UINT>(timer.interval_ms()), nullptr);
  } else {
    KillTimer(window_, id);
  }
}

void WindowTimers::OnTimer(UINT_PTR id) {
  auto found = timers_.find(id);
  if (found != timers_.end()) found->second->Tick();
}

}  // namespace shell
