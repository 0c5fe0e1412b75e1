#include "forms/visibility.h"

namespace forms {

bool InView(const Control& control) {
  const Control* container = control.parent();
  if (container == nullptr) return true;
  return control.bounds().left < container->bounds().width &&
         control.bounds().top < container->bounds().height;
}

bool Reachable(const Control& control) {
  if (!control.enabled()) return false;
  for (const Control* shown = &control; shown != nullptr; shown = shown->parent()) {
    if (!InView(*shown)) return false;
  }
  return true;
}

}  // namespace forms
