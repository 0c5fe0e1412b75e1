#pragma once
// The colour a label's text is drawn in. No message tells it from outside, so it is read from
// the screen: the label repainted, then its pixels looked at.

#include <windows.h>

#include <chrono>
#include <ostream>

#include "polling.h"

namespace e2e {

enum class TextColour { kBlack, kRed, kNoText };
std::ostream& operator<<(std::ostream& out, TextColour colour);

// As the screen shows it now, without repainting.
TextColour VisibleTextColour(HWND control);
// Repaints the control, then waits until the screen shows it in `expected`; returns what the
// screen shows at the end, `expected` as soon as it shows. The control must not be covered.
TextColour WaitForTextColour(HWND control, TextColour expected,
                             std::chrono::milliseconds timeout = std::chrono::seconds(1));

}  // namespace e2e
