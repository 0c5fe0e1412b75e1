#include "screenshot.h"

#include <stdexcept>

#include "text.h"
#include "window_facts.h"

namespace e2e {
namespace {

// Bitmaps are stored bottom row first, each row padded to four bytes.
struct Picture {
  int width = 0;
  int height = 0;
  std::string pixels;
};

Picture CaptureScreen(const Bounds& area) {
  Picture picture{area.width, area.height, {}};
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = area.width;
  info.bmiHeader.biHeight = area.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool copied = false;
  if (bitmap) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    copied = BitBlt(memory, 0, 0, area.width, area.height, screen, area.left, area.top, SRCCOPY);
    GdiFlush();
    const auto row_bytes = (static_cast<std::size_t>(area.width) * 3 + 3) & ~std::size_t{3};
    picture.pixels.assign(static_cast<const char*>(bits),
                          row_bytes * static_cast<std::size_t>(area.height));
    SelectObject(memory, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  if (!copied) throw std::runtime_error("cannot copy the screen");
  return picture;
}

void WriteBmp(const Picture& picture, const std::wstring& path) {
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = picture.width;
  info.biHeight = picture.height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  info.biSizeImage = static_cast<DWORD>(picture.pixels.size());
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + info.biSizeImage;

  std::string contents(reinterpret_cast<const char*>(&file), sizeof file);
  contents.append(reinterpret_cast<const char*>(&info), sizeof info);
  contents += picture.pixels;

  HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  const bool ok =
      out != INVALID_HANDLE_VALUE &&
      WriteFile(out, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
      written == contents.size();
  if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
  if (!ok) throw std::runtime_error("cannot write " + Utf8(path));
}

}  // namespace

void SaveScreenshot(HWND window, const std::wstring& bmp_path) {
  // Painted now rather than whenever the program gets round to it; Wine then needs a moment to
  // hand the painted surface to the X server.
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Sleep(200);
  WriteBmp(CaptureScreen(ScreenBounds(window)), bmp_path);
}

}  // namespace e2e
