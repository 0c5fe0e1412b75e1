#include "shell/font_cache.h"

namespace shell {

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
}

HFONT FontCache::Get(const forms::Font& font, int dpi) {
  const int height = MulDiv(font.height, dpi, USER_DEFAULT_SCREEN_DPI);
  const auto key = std::make_tuple(height, font.bold, font.italic);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // A negative height asks for the character height itself, as the design gives it.
  HFONT created =
      CreateFontW(-height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic ? TRUE : FALSE,
                  FALSE, FALSE, TURKISH_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                  CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Verdana");
  fonts_.emplace(key, created);
  return created;
}

}  // namespace shell
