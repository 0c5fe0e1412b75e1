#include "shell/message_loop.h"

#include "shell/exception_boundary.h"

namespace shell {
namespace {

// False once the loop is to end.
bool HandleNextMessage(LoopWindow& window) {
  MSG message;
  if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) == FALSE) return true;
  if (message.message == WM_QUIT) return false;
  if (window.TakeBeforeDispatch(message)) return true;
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

}  // namespace

int RunMessageLoop(LoopWindow& window, PreciseTimer& repeat_tick) {
  const HANDLE repeat_handle = repeat_tick.handle();
  const DWORD handles = repeat_handle != nullptr ? 1 : 0;
  while (!window.Gone()) {
    const DWORD woken = MsgWaitForMultipleObjectsEx(handles, &repeat_handle, INFINITE, QS_ALLINPUT,
                                                    MWMO_INPUTAVAILABLE);
    if (woken == WAIT_OBJECT_0 && handles == 1) {
      Guarded([&] { repeat_tick.OnWakeUp(); }, [] {});
    } else if (!HandleNextMessage(window)) {
      break;
    }
    // A flood of input keeps the wait reporting input and never the timer.
    Guarded([&] { repeat_tick.TickIfDue(); }, [] {});
  }
  return 0;
}

}  // namespace shell
