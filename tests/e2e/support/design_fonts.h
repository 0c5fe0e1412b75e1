#pragma once
// The fonts of the program's design, for measuring its texts as they should appear.

#include <windows.h>

#include <string>
#include <string_view>

#include "window_facts.h"

namespace e2e {

// The height is the character height in pixels at 96 DPI.
struct DesignFont {
  int height = 11;
  bool bold = true;
  bool italic = false;
};

inline constexpr DesignFont kDefaultFont{11, true, false};
inline constexpr DesignFont kSmallFont{8, true, true};
inline constexpr DesignFont kMediumFont{9, true, false};

// The family the program's texts are to be drawn in on this machine: Verdana where it is
// installed, else the first installed of the families of nearly its widths that stand in for
// it, DejaVu Sans first.
std::wstring DesignFamily();

// The design font in DesignFamily() at ExpectedDpi(), deleted with this object.
class ScopedDesignFont {
 public:
  explicit ScopedDesignFont(const DesignFont& font);
  ~ScopedDesignFont();
  ScopedDesignFont(const ScopedDesignFont&) = delete;
  ScopedDesignFont& operator=(const ScopedDesignFont&) = delete;

  HFONT handle() const { return font_; }

 private:
  HFONT font_;
};

// The text on one line in the font, scaled to ExpectedDpi(), as this process measures it on
// the same screen as the program.
Size TextSize(std::string_view text, const DesignFont& font);

}  // namespace e2e
