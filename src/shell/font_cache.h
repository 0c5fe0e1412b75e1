#pragma once
// One GDI font per distinct design font, alive as long as the window, all in the one family
// chosen at start-up from those installed.

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "forms/control.h"

namespace shell {

class FontCache {
 public:
  FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();

  // The design font at a screen's DPI.
  HFONT Get(const forms::Font& font, int dpi);

 private:
  std::u16string family_;
  std::map<std::tuple<int, bool, bool>, HFONT> fonts_;
};

}  // namespace shell
