#include "design_fonts.h"

#include <stdexcept>

#include "dpi.h"
#include "text.h"

namespace e2e {
namespace {

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FamilyInstalled(const wchar_t* family) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  wcsncpy_s(wanted.lfFaceName, family, _TRUNCATE);
  bool found = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(dc, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

}  // namespace

std::wstring DesignFamily() {
  for (const wchar_t* family : {L"Verdana", L"DejaVu Sans", L"Bitstream Vera Sans", L"Tahoma"}) {
    if (FamilyInstalled(family)) return family;
  }
  return L"Verdana";
}

ScopedDesignFont::ScopedDesignFont(const DesignFont& font)
    : font_(CreateFontW(-AtExpectedDpi(font.height), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL,
                        font.italic ? TRUE : FALSE, FALSE, FALSE, TURKISH_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, DesignFamily().c_str())) {
  if (font_ == nullptr) throw std::runtime_error("cannot create the design font");
}

ScopedDesignFont::~ScopedDesignFont() { DeleteObject(font_); }

Size TextSize(std::string_view text, const DesignFont& font) {
  const ScopedDesignFont created(font);
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, created.handle());
  const std::wstring wide = Wide(text);
  RECT rect{0, 0, 0, 0};
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return {rect.right, rect.bottom};
}

}  // namespace e2e
