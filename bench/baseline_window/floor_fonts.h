#pragma once
// The design's five fonts at the window's DPI, made by the program's own font cache: the same
// family and sizes the program would show here.

#include <windows.h>

#include "design_controls.h"
#include "shell/font_cache.h"

namespace bench {

class FloorFonts {
 public:
  explicit FloorFonts(int dpi) : dpi_(dpi) {}

  HFONT Get(DesignFont font) const;

 private:
  int dpi_;
  mutable shell::FontCache cache_;
};

}  // namespace bench
