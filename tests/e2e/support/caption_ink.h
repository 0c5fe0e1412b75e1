#pragma once
// Where a text's ink lies from left to right, on the screen or as this process draws it in a
// font: two texts whose ink spans the same columns were drawn in the same font, and a caption
// whose ink is narrower than its font gives it was cut.

#include <windows.h>

#include <optional>
#include <string_view>

#include "screen_pixels.h"

namespace e2e {

struct InkSpan {
  int first = 0;  // the leftmost and rightmost columns with ink
  int last = 0;
  int width() const { return last - first + 1; }
};

// A part of a picture; right and bottom are the first column and row past it.
struct PixelArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Some pixel of column x within the area's rows stands out from `background`.
bool ColumnHasInk(const ScreenPixels& pixels, const Rgb& background, int x, const PixelArea& area);
// The columns of the area with ink; none when it has none.
std::optional<InkSpan> InkAcross(const ScreenPixels& pixels, const Rgb& background,
                                 const PixelArea& area);

enum class TextLook { Enabled, Disabled };

// The text on one line in `font` on `background`, at the top left corner of a picture just
// large enough: in black, or embossed in grey as the system draws the text of a disabled
// control, which comes out narrower at some sizes.
ScreenPixels DrawnText(std::string_view text, HFONT font, const Rgb& background, TextLook look);

// The system's button face, the background of the program's controls.
Rgb ButtonFace();

}  // namespace e2e
