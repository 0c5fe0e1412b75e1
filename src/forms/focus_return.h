#pragma once
// Where the keyboard goes when the window is activated again. As in a dialog, the user back from
// another window (the game) finds the focus on the control they left, as long as that control
// can still take it: a run may have moved its group out of view or disabled it meanwhile.

#include "forms/control.h"

namespace forms {

class FocusReturn {
 public:
  // The window was left with this control focused; null when the focus was on none of ours.
  void Left(Control* focused) { left_ = focused; }
  // The window is active again. The control to focus, or null to leave the focus to the system:
  // nothing was left, it is out of reach now, or the window comes back minimised (it shows no
  // control to focus).
  Control* Back(bool minimised) const;

 private:
  Control* left_ = nullptr;
};

}  // namespace forms
