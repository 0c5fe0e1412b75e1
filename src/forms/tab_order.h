#pragma once
// The order in which Tab moves through the controls. It is the design order, which is also the
// order they are drawn in, with one exception: a control drawn in front of a later sibling that
// it overlaps, and that begins further left, comes after that sibling. The minutes field lies
// on its option's caption; the eye meets the option first, and so does Tab.

#include <functional>
#include <vector>

#include "forms/control.h"

namespace forms {

// The controls that can take the focus, in tab order.
std::vector<Control*> TabOrder(Control& form);

// The first control after `from` (before it, going backward) that `can_focus` accepts, going
// round the end; from a control not in the order, the first (or last) one. Null if none does.
Control* NextInTabOrder(const std::vector<Control*>& order, const Control* from, bool backward,
                        const std::function<bool(Control&)>& can_focus);

}  // namespace forms
