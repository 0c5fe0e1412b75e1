#include "forms/keyboard_navigation.h"

#include <vector>

#include "forms/controls.h"
#include "forms/tab_order.h"
#include "forms/visibility.h"

namespace forms {
namespace {

// As in a dialog, Tab reaches an option group at its chosen option only.
bool TabStopsAt(Control& control) {
  const auto* option = dynamic_cast<const RadioButton*>(&control);
  return Reachable(control) && (option == nullptr || option->checked());
}

Navigation Tab(Control& form, Control* focused, bool backward) {
  return {true, NextInTabOrder(TabOrder(form), focused, backward, TabStopsAt)};
}

// The dialog manager presses only a window's default button, and this window, not being a
// dialog, has none.
Navigation Enter(Control* focused) {
  auto* button = dynamic_cast<Button*>(focused);
  if (button == nullptr) return {};
  button->Click();
  return {true, nullptr};
}

// The next enabled option of the group on screen, going round; the focused one is passed over
// even when it is disabled itself.
Navigation Arrow(Control* focused, bool forward) {
  auto* option = dynamic_cast<RadioButton*>(focused);
  if (option == nullptr) return {};
  const std::vector<RadioButton*> group = option->Group();
  const std::size_t count = group.size();
  std::size_t at = 0;
  while (group[at] != option) ++at;
  for (std::size_t step = 1; step <= count; ++step) {
    RadioButton* next = group[(at + (forward ? step : count - step)) % count];
    if (!next->enabled()) continue;
    next->UserClicked();
    return {true, next};
  }
  return {true, nullptr};
}

}  // namespace

Navigation Navigate(Control& form, Control* focused, NavigationKey key) {
  switch (key) {
    case NavigationKey::Tab:
      return Tab(form, focused, false);
    case NavigationKey::ShiftTab:
      return Tab(form, focused, true);
    case NavigationKey::Enter:
      return Enter(focused);
    case NavigationKey::Down:
    case NavigationKey::Right:
      return Arrow(focused, true);
    case NavigationKey::Up:
    case NavigationKey::Left:
      return Arrow(focused, false);
  }
  return {};
}

}  // namespace forms
