#include "forms/tab_order.h"

#include <algorithm>

#include "forms/geometry.h"

namespace forms {
namespace {

// The later sibling that `front` stands in front of and that the eye meets first, if any.
std::vector<Control*>::iterator SeenBefore(std::vector<Control*>::iterator front,
                                           std::vector<Control*>::iterator end) {
  return std::find_if(front + 1, end, [&](const Control* behind) {
    return behind->parent() == (*front)->parent() &&
           Overlap((*front)->bounds(), behind->bounds()) &&
           behind->bounds().left < (*front)->bounds().left;
  });
}

}  // namespace

std::vector<Control*> TabOrder(Control& form) {
  std::vector<Control*> order;
  for (Control* control : form.descendants()) {
    if (control->TakesFocus()) order.push_back(control);
  }
  // Each move takes a control further back, so this ends.
  for (auto it = order.begin(); it != order.end();) {
    const auto behind = SeenBefore(it, order.end());
    if (behind == order.end()) {
      ++it;
    } else {
      std::rotate(it, it + 1, behind + 1);
    }
  }
  return order;
}

Control* NextInTabOrder(const std::vector<Control*>& order, const Control* from, bool backward,
                        const std::function<bool(Control&)>& can_focus) {
  const std::size_t count = order.size();
  if (count == 0) return nullptr;
  const auto found = std::find(order.begin(), order.end(), from);
  // Not in the order: start as if just before the first control (after the last, backward).
  const std::size_t start = found != order.end() ? static_cast<std::size_t>(found - order.begin())
                                                 : (backward ? 0 : count - 1);
  for (std::size_t step = 1; step <= count; ++step) {
    const std::size_t index = (start + (backward ? count - step % count : step)) % count;
    if (can_focus(*order[index])) return order[index];
  }
  return nullptr;
}

}  // namespace forms
