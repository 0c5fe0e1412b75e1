#pragma once
// The form's timers whose exact moment does not matter (the wait bar's steps, the delayed
// shutdown), as window timers of the main window: the system keeps them at no cost while
// nothing ticks, and any loop that dispatches messages serves them.

#include <windows.h>

#include <map>

#include "forms/timer.h"

namespace shell {

class WindowTimers : public forms::TimerPeer {
 public:
  void Bind(HWND window, forms::Timer& timer);
  void TimerChanged(forms::Timer& timer) override;
  // WM_TIMER
  void OnTimer(UINT_PTR id);

 private:
  HWND window_ = nullptr;
  std::map<UINT_PTR, forms::Timer*> timers_;
  std::map<forms::Timer*, UINT_PTR> ids_;
};

}  // namespace shell
