#include "shell/message_loop.h"

#include "shell/exception_boundary.h"

namespace shell {
namespace {

// Wine takes a thread that has not read its queue for 5 s for hung, however it waits, and
// then skips it in broadcasts such as the shell's TaskbarCreated. A run in the tray may see no
// message for hours.
constexpr ULONGLONG kQueueReadAtLeastEveryMs = 1000;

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
  ULONGLONG queue_read_at = GetTickCount64();
  while (!window.Gone()) {
    const DWORD woken = MsgWaitForMultipleObjectsEx(handles, &repeat_handle, INFINITE, QS_ALLINPUT,
                                                    MWMO_INPUTAVAILABLE);
    if (woken == WAIT_OBJECT_0 && handles == 1) {
      Guarded([&] { repeat_tick.OnWakeUp(); }, [] {});
      if (GetTickCount64() - queue_read_at >= kQueueReadAtLeastEveryMs) {
        MSG nothing;
        PeekMessageW(&nothing, nullptr, 0, 0, PM_NOREMOVE);
        queue_read_at = GetTickCount64();
      }
    } else {
      if (!HandleNextMessage(window)) break;
      queue_read_at = GetTickCount64();
    }
    // A flood of input keeps the wait reporting input and never the timer.
    Guarded([&] { repeat_tick.TickIfDue(); }, [] {});
  }
  return 0;
}

}  // namespace shell
