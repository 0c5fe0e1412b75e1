#pragma once
// Design pixels (at 96 DPI) and the screen's pixels.

#include <cstdint>

#include "forms/control.h"

namespace forms {

inline constexpr int kDesignDpi = 96;

// Rounded to the nearest pixel, halves away from zero, as the system's MulDiv does.
constexpr int ScaleToDpi(int value, int dpi) {
  const std::int64_t product = std::int64_t{value} * dpi;
  const std::int64_t half = kDesignDpi / 2;
  return static_cast<int>(product >= 0 ? (product + half) / kDesignDpi
                                       : -((-product + half) / kDesignDpi));
}

// Whether two rectangles share any pixel.
constexpr bool Overlap(const Bounds& a, const Bounds& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

}  // namespace forms
