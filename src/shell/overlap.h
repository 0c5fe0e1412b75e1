#pragma once
// Whether two controls' designed rectangles share any pixel.

#include "forms/control.h"

namespace shell {

inline bool Overlap(const forms::Bounds& a, const forms::Bounds& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

}  // namespace shell
