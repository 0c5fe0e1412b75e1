#include "caption_ink.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "text.h"

namespace e2e {
namespace {

// Well above the few steps of an etched edge's highlight over the face, well below any text.
constexpr int kInkContrast = 48;

bool StandsOut(const Rgb& pixel, const Rgb& background) {
  return std::abs(pixel.red - background.red) >= kInkContrast ||
         std::abs(pixel.green - background.green) >= kInkContrast ||
         std::abs(pixel.blue - background.blue) >= kInkContrast;
}

}  // namespace

bool ColumnHasInk(const ScreenPixels& pixels, const Rgb& background, int x, const PixelArea& area) {
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, pixels.height()); ++y) {
    if (StandsOut(pixels.at(x, y), background)) return true;
  }
  return false;
}

std::optional<InkSpan> InkAcross(const ScreenPixels& pixels, const Rgb& background,
                                 const PixelArea& area) {
  std::optional<InkSpan> span;
  for (int x = std::max(area.left, 0); x < std::min(area.right, pixels.width()); ++x) {
    if (!ColumnHasInk(pixels, background, x, area)) continue;
    if (!span) span = InkSpan{x, x};
    span->last = x;
  }
  return span;
}

ScreenPixels DrawnText(std::string_view text, HFONT font, const Rgb& background, TextLook look) {
  const std::wstring wide = Wide(text);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HGDIOBJ previous_font = SelectObject(memory, font);
  RECT rect{0, 0, 0, 0};
  DrawTextW(memory, wide.c_str(), static_cast<int>(wide.size()), &rect,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  // Room on the right for an italic's overhang, which the measure leaves out.
  const int width = rect.right + rect.bottom;
  const int height = std::max<int>(rect.bottom, 1);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ScreenPixels pixels(width, height);
  if (bitmap) {
    HGDIOBJ previous_bitmap = SelectObject(memory, bitmap);
    HBRUSH face = CreateSolidBrush(RGB(background.red, background.green, background.blue));
    RECT all{0, 0, width, height};
    FillRect(memory, &all, face);
    DeleteObject(face);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, RGB(0, 0, 0));
    if (look == TextLook::Disabled) {
      DrawStateW(memory, nullptr, nullptr, reinterpret_cast<LPARAM>(wide.c_str()),
                 static_cast<WPARAM>(wide.size()), 0, 0, width, height, DST_TEXT | DSS_DISABLED);
    } else {
      DrawTextW(memory, wide.c_str(), static_cast<int>(wide.size()), &all,
                DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    }
    GdiFlush();
    const auto* quads = static_cast<const RGBQUAD*>(bits);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const RGBQUAD& quad = quads[y * width + x];
        pixels.at(x, y) = {quad.rgbRed, quad.rgbGreen, quad.rgbBlue};
      }
    }
    SelectObject(memory, previous_bitmap);
    DeleteObject(bitmap);
  }
  SelectObject(memory, previous_font);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  if (!bitmap) throw std::runtime_error("cannot draw the text \"" + std::string(text) + "\"");
  return pixels;
}

Rgb ButtonFace() {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  return {GetRValue(face), GetGValue(face), GetBValue(face)};
}

}  // namespace e2e
