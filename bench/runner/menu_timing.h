#pragma once
// Key timing inside a loop the program does not own: a run in the tray while the tray icon's
// popup menu is held open, as a player who right-clicks the icon and walks away leaves it.

#include "timing_series.h"

namespace bench {

struct MenuTiming {
  // The keys that arrived while the menu was open; expected, those the schedule had due from the
  // first of them to the last.
  TimingSeries keys;
  // Keys the schedule had due between the first and the last of those that did not arrive
  // (negative: more arrived than were due).
  int missing = 0;
};

// A run at `wait_ms` with the menu open for `keys` waits. Throws std::runtime_error when the
// icon or the menu cannot be found, no key comes, or the menu closes before the time is up.
MenuTiming MeasureKeysInTrayMenu(int wait_ms, int keys);

}  // namespace bench
