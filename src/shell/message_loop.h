#pragma once
// The program's message loop: one message at a time, with the repeat tick's waitable timer
// waited on beside the queue, so a due key never waits behind a queue of messages and input and
// paint are still served between keys, however short the wait.

#include <windows.h>

#include "shell/precise_timer.h"

namespace shell {

// The main window, as the loop sees it.
class LoopWindow {
 public:
  virtual ~LoopWindow() = default;
  // Whether the message was handled before the loop's own dispatch: the keys that move through
  // the controls as in a dialog, and every message of the window and its children, which the
  // dialog manager dispatches itself.
  virtual bool TakeBeforeDispatch(MSG& message) = 0;
  // The loop ends once the window is gone, whether or not a WM_QUIT reaches it: a loop of
  // someone else's (Wine's move loop) may take that message.
  virtual bool Gone() const = 0;
};

int RunMessageLoop(LoopWindow& window, PreciseTimer& repeat_tick);

}  // namespace shell
