#pragma once
// What the screen shows, pixel by pixel: for what only the eye can tell from outside, such as a
// text colour or where the tray draws an icon.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "window_facts.h"

namespace e2e {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

class ScreenPixels {
 public:
  ScreenPixels(int width, int height) : width_(width), height_(height), pixels_(Index(0, height)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // (0, 0) is the top-left corner of the captured area.
  Rgb& at(int x, int y) { return pixels_[Index(x, y)]; }
  const Rgb& at(int x, int y) const { return pixels_[Index(x, y)]; }

  std::size_t Count(const std::function<bool(const Rgb&)>& matches) const;
  bool operator==(const ScreenPixels&) const = default;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

// Throws std::runtime_error when the screen cannot be read.
ScreenPixels CaptureScreenArea(const Bounds& area);
// A 24-bit BMP for a person to look at; throws std::runtime_error when it cannot be written.
void SaveBmp(const ScreenPixels& pixels, const std::wstring& bmp_path);

// Plainly red text: red high, green and blue low, as no grey or black pixel is.
bool IsRed(const Rgb& pixel);
// Black text and its darker edges.
bool IsDark(const Rgb& pixel);

}  // namespace e2e
