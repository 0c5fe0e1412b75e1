#include "text_colour.h"

#include "screen_pixels.h"
#include "window_facts.h"

namespace e2e {
namespace {

// A few pixels, so a stray one at the edge decides nothing.
constexpr std::size_t kTextPixels = 5;

}  // namespace

std::ostream& operator<<(std::ostream& out, TextColour colour) {
  switch (colour) {
    case TextColour::kBlack:
      return out << "black";
    case TextColour::kRed:
      return out << "red";
    case TextColour::kNoText:
      return out << "no text";
  }
  return out << "?";
}

TextColour VisibleTextColour(HWND control) {
  const ScreenPixels pixels = CaptureScreenArea(ScreenBounds(control));
  if (pixels.Count(IsRed) >= kTextPixels) return TextColour::kRed;
  // Red text has dark edges too; black text has no red pixel at all.
  if (pixels.Count(IsRed) == 0 && pixels.Count(IsDark) >= kTextPixels) return TextColour::kBlack;
  return TextColour::kNoText;
}

TextColour WaitForTextColour(HWND control, TextColour expected, std::chrono::milliseconds timeout) {
  // Painted now; Wine then hands the painted surface to the X server when the program's thread
  // is idle again, shortly after the paint returns.
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  Sleep(100);
  TextColour shown = TextColour::kNoText;
  WaitUntil(
      [&] {
        shown = VisibleTextColour(control);
        return shown == expected;
      },
      timeout);
  return shown;
}

}  // namespace e2e
