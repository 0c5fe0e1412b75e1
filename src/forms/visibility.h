#pragma once
// Which controls are in view, and which the keyboard can reach.

#include "forms/control.h"

namespace forms {

// A control placed wholly outside its container, as the group not in use is, is out of view. It
// is hidden too: out of view must mean out of reach of the keyboard.
bool InView(const Control& control);

// Enabled, and in view together with every container around it.
bool Reachable(const Control& control);

}  // namespace forms
