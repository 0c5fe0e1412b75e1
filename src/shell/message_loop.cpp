#include "shell/message_loop.h"

#include "shell/exception_boundary.h"

namespace shell {
namespace {

// Wine takes a thread that has not read its queue for 5 s for hung, however it waits, and
// then skips it in broadcasts such as the shell's TaskbarCreated. A run in the tray may see no
// message for hours.
constexpr ULONGLONG kQueueReadAtLeastEveryMs = 1000;
// After a key, the messages handled before the wait is asked again: more than a queue holds at
// once in use (input, paint, a close, the controls' own), so what was queued when the key went
// is all handled, and a queue that fills itself as fast as it is read cannot keep the loop from
// waiting on the timer.
constexpr int kMessagesAfterATick = 256;

enum class Handled { kNothing, kMessage, kQuit };

Handled HandleNextMessage(LoopWindow& window) {
  MSG message;
  if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) == FALSE) return Handled::kNothing;
  if (message.message == WM_QUIT) return Handled::kQuit;
  if (window.TakeBeforeDispatch(message)) return Handled::kMessage;
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return Handled::kMessage;
}

// A flood of input keeps the wait reporting input and never the timer.
void TickIfDue(PreciseTimer& repeat_tick) {
  Guarded([&] { repeat_tick.TickIfDue(); }, [] {});
}

// When every key costs more than its wait (a slow search among many windows at a wait of 1 ms),
// the timer is due again as soon as it is armed, and the wait, which looks at the timer before
// the queue, would report the timer alone for as long as the run lasts: no repaint, no click,
// no close. So after each key the queue is read until it is empty, a key going between two
// messages whenever one is due, as on the message path. False once the loop is to end.
bool HandleQueuedMessages(LoopWindow& window, PreciseTimer& repeat_tick) {
  for (int handled = 0; handled < kMessagesAfterATick && !window.Gone(); ++handled) {
    switch (HandleNextMessage(window)) {
      case Handled::kNothing:
        return true;
      case Handled::kQuit:
        return false;
      case Handled::kMessage:
        TickIfDue(repeat_tick);
        break;
    }
  }
  return true;
}

}  // namespace

int RunMessageLoop(LoopWindow& window, PreciseTimer& repeat_tick) {
  const HANDLE repeat_handle = repeat_tick.handle();
  const DWORD handles = repeat_handle != nullptr ? 1 : 0;
  ULONGLONG queue_read_at = GetTickCount64();
  while (!window.Gone()) {
    const DWORD woken = MsgWaitForMultipleObjectsEx(handles, &repeat_handle, INFINITE, QS_ALLINPUT,
                                                    MWMO_INPUTAVAILABLE);
    if (woken == WAIT_OBJECT_0 && handles == 1) {
      Guarded([&] { repeat_tick.OnWakeUp(); }, [] {});
      if (HIWORD(GetQueueStatus(QS_ALLINPUT)) != 0) {
        if (!HandleQueuedMessages(window, repeat_tick)) break;
        queue_read_at = GetTickCount64();
      } else if (GetTickCount64() - queue_read_at >= kQueueReadAtLeastEveryMs) {
        MSG nothing;
        PeekMessageW(&nothing, nullptr, 0, 0, PM_NOREMOVE);
        queue_read_at = GetTickCount64();
      }
    } else {
      if (HandleNextMessage(window) == Handled::kQuit) break;
      queue_read_at = GetTickCount64();
    }
    TickIfDue(repeat_tick);
  }
  return 0;
}

}  // namespace shell
