#include "shell/font_cache.h"

namespace shell {

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
}

HFONT FontCache::Get(const forms::Font& font) {
  const auto key = std::make_tuple(font.height, font.bold, font.italic);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // A negative height asks for the character height itself, as the design gives it.
  HFONT created = CreateFontW(-font.height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL,
                              font.italic ? TRUE : FALSE, FALSE, FALSE, TURKISH_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                              DEFAULT_PITCH | FF_SWISS, L"Verdana");
  fonts_.emplace(key, created);
  return created;
}

}  // namespace shell
