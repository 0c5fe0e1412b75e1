#include "design_fonts.h"

#include <windows.h>

#include <stdexcept>
#include <string>

#include "dpi.h"
#include "text.h"

namespace e2e {

Size TextSize(std::string_view text, const DesignFont& font) {
  HFONT created =
      CreateFontW(-AtExpectedDpi(font.height), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL,
                  font.italic ? TRUE : FALSE, FALSE, FALSE, TURKISH_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Verdana");
  if (created == nullptr) throw std::runtime_error("cannot create the design font");
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, created);
  const std::wstring wide = Wide(text);
  RECT rect{0, 0, 0, 0};
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  DeleteObject(created);
  return {rect.right, rect.bottom};
}

}  // namespace e2e
