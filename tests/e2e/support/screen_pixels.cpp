#include "screen_pixels.h"

#include <algorithm>
#include <stdexcept>

#include "text.h"

namespace e2e {

std::size_t ScreenPixels::Count(const std::function<bool(const Rgb&)>& matches) const {
  return static_cast<std::size_t>(std::count_if(pixels_.begin(), pixels_.end(), matches));
}

ScreenPixels CaptureScreenArea(const Bounds& area) {
  if (area.width <= 0 || area.height <= 0) throw std::runtime_error("empty screen area");
  ScreenPixels pixels(area.width, area.height);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = area.width;
  info.bmiHeader.biHeight = -area.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;

  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool copied = false;
  if (bitmap) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    copied = BitBlt(memory, 0, 0, area.width, area.height, screen, area.left, area.top, SRCCOPY);
    GdiFlush();
    const auto* quads = static_cast<const RGBQUAD*>(bits);
    for (int y = 0; y < area.height; ++y) {
      for (int x = 0; x < area.width; ++x) {
        const RGBQUAD& quad = quads[y * area.width + x];
        pixels.at(x, y) = {quad.rgbRed, quad.rgbGreen, quad.rgbBlue};
      }
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  if (!copied) throw std::runtime_error("cannot copy the screen");
  return pixels;
}

void SaveBmp(const ScreenPixels& pixels, const std::wstring& bmp_path) {
  // Bottom row first, each row padded to four bytes.
  const auto row_bytes = (static_cast<std::size_t>(pixels.width()) * 3 + 3) & ~std::size_t{3};
  std::string rows(row_bytes * static_cast<std::size_t>(pixels.height()), '\0');
  for (int y = 0; y < pixels.height(); ++y) {
    char* row = rows.data() + row_bytes * static_cast<std::size_t>(pixels.height() - 1 - y);
    for (int x = 0; x < pixels.width(); ++x) {
      const Rgb& pixel = pixels.at(x, y);
      row[x * 3] = static_cast<char>(pixel.blue);
      row[x * 3 + 1] = static_cast<char>(pixel.green);
      row[x * 3 + 2] = static_cast<char>(pixel.red);
    }
  }
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = pixels.width();
  info.biHeight = pixels.height();
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  info.biSizeImage = static_cast<DWORD>(rows.size());
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + info.biSizeImage;

  std::string contents(reinterpret_cast<const char*>(&file), sizeof file);
  contents.append(reinterpret_cast<const char*>(&info), sizeof info);
  contents += rows;
  HANDLE out = CreateFileW(bmp_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  const bool ok =
      out != INVALID_HANDLE_VALUE &&
      WriteFile(out, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
      written == contents.size();
  if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
  if (!ok) throw std::runtime_error("cannot write " + Utf8(bmp_path));
}

bool IsRed(const Rgb& pixel) { return pixel.red >= 150 && pixel.green <= 90 && pixel.blue <= 90; }

bool IsDark(const Rgb& pixel) { return pixel.red <= 90 && pixel.green <= 90 && pixel.blue <= 90; }

}  // namespace e2e
