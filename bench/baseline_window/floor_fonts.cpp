#include "floor_fonts.h"

#include <string>
#include <string_view>

#include "forms/font_family.h"

namespace bench {
namespace {

struct FontDesign {
  int height;  // at 96 DPI
  bool bold;
  bool italic;
};

// In the order of DesignFont: app::fonts kDefault, kSmall, kMedium, kMinutes, kList.
constexpr std::array<FontDesign, 5> kFontDesigns = {
    {{11, true, false}, {8, true, true}, {9, true, false}, {8, true, false}, {9, false, false}}};

int CALLBACK NoteFamilyFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// The program's question, asked the same way: that family by name, on the screen.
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

FloorFonts::FloorFonts(int dpi) {
  const std::u16string family = forms::ChooseFontFamily(FamilyInstalled);
  for (std::size_t i = 0; i < kFontDesigns.size(); ++i) {
    const FontDesign& font = kFontDesigns[i];
    fonts_[i] =
        CreateFontW(-MulDiv(font.height, dpi, USER_DEFAULT_SCREEN_DPI), 0, 0, 0,
                    font.bold ? FW_BOLD : FW_NORMAL, font.italic ? TRUE : FALSE, FALSE, FALSE,
                    TURKISH_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                    DEFAULT_PITCH | FF_SWISS, reinterpret_cast<const wchar_t*>(family.c_str()));
  }
}

FloorFonts::~FloorFonts() {
  for (HFONT font : fonts_) DeleteObject(font);
}

}  // namespace bench
