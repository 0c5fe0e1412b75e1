#include "forms/focus_return.h"

#include "forms/visibility.h"

namespace forms {

Control* FocusReturn::Back(bool minimised) const {
  if (minimised || left_ == nullptr || !Reachable(*left_)) return nullptr;
  return left_;
}

}  // namespace forms
