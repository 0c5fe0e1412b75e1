#pragma once
// The keys that move through the controls as in a dialog: Tab and Shift+Tab in tab order, Enter
// pressing the focused push button, the arrow keys walking an option group and choosing.

#include "forms/control.h"

namespace forms {

enum class NavigationKey { Tab, ShiftTab, Enter, Up, Down, Left, Right };

struct Navigation {
  // The key was used here and goes no further.
  bool handled = false;
  // The control that takes the focus now, if the focus moves.
  Control* focus = nullptr;
};

// `focused` is the control that has the focus, or null when none of the form's controls has it.
Navigation Navigate(Control& form, Control* focused, NavigationKey key);

}  // namespace forms
