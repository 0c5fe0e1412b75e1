#include "shell/font_cache.h"

#include "forms/font_family.h"

namespace shell {
namespace {

int CALLBACK NoteFamilyFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// Asked by name: a face name in the request lists that family alone, if it is there.
bool FamilyInstalled(std::u16string_view family) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  if (family.size() >= LF_FACESIZE) return false;
  family.copy(reinterpret_cast<char16_t*>(wanted.lfFaceName), family.size());
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, NoteFamilyFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

}  // namespace

FontCache::FontCache() : family_(forms::ChooseFontFamily(FamilyInstalled)) {}

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
}

HFONT FontCache::Get(const forms::Font& font, int dpi) {
  const int height = MulDiv(font.height, dpi, USER_DEFAULT_SCREEN_DPI);
  const auto key = std::make_tuple(height, font.bold, font.italic);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // A negative height asks for the character height itself, as the design gives it.
  HFONT created = CreateFontW(
      -height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic ? TRUE : FALSE, FALSE, FALSE,
      TURKISH_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
      DEFAULT_PITCH | FF_SWISS, reinterpret_cast<const wchar_t*>(family_.c_str()));
  fonts_.emplace(key, created);
  return created;
}

}  // namespace shell
