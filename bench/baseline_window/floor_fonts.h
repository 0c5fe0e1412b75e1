#pragma once
// The design's five fonts, made as the program makes them (src/shell/font_cache.cpp): in the
// family it would choose here, at the window's DPI.

#include <windows.h>

#include <array>

#include "design_controls.h"

namespace bench {

class FloorFonts {
 public:
  explicit FloorFonts(int dpi);
  ~FloorFonts();
  FloorFonts(const FloorFonts&) = delete;
  FloorFonts& operator=(const FloorFonts&) = delete;

  HFONT Get(DesignFont font) const { return fonts_[static_cast<std::size_t>(font)]; }

 private:
  std::array<HFONT, 5> fonts_{};
};

}  // namespace bench
