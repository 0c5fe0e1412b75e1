#pragma once
// The fonts of the program's design, for measuring its texts as they should appear.

#include <string_view>

#include "window_facts.h"

namespace e2e {

// Verdana; the height is the character height in pixels at 96 DPI.
struct DesignFont {
  int height = 11;
  bool bold = true;
  bool italic = false;
};

inline constexpr DesignFont kDefaultFont{11, true, false};
inline constexpr DesignFont kSmallFont{8, true, true};
inline constexpr DesignFont kMediumFont{9, true, false};

// The text on one line in the font, scaled to ExpectedDpi(), as this process measures it on
// the same screen as the program.
Size TextSize(std::string_view text, const DesignFont& font);

}  // namespace e2e
