#pragma once
// One GDI font per distinct design font, alive as long as the window.

#include <windows.h>

#include <map>
#include <tuple>

#include "forms/control.h"

namespace shell {

class FontCache {
 public:
  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();

  // The design font at a screen's DPI.
  HFONT Get(const forms::Font& font, int dpi);

 private:
  std::map<std::tuple<int, bool, bool>, HFONT> fonts_;
};

}  // namespace shell
