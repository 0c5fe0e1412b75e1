#include "progress_bar.h"

#include <commctrl.h>

#include "messages.h"

namespace e2e {

int ProgressPosition(HWND bar) { return static_cast<int>(Send(bar, PBM_GETPOS)); }

ProgressRange ProgressRangeOf(HWND bar) {
  // Asked one limit at a time: a PBRANGE pointer would not cross into the other process.
  return {static_cast<int>(Send(bar, PBM_GETRANGE, TRUE)),
          static_cast<int>(Send(bar, PBM_GETRANGE, FALSE))};
}

}  // namespace e2e
