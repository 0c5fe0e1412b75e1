#pragma once
// Wine's theme draws the captions of push buttons, option buttons and group boxes in a font of
// its own, whatever font the control was given; Windows' themes draw them in the control's
// font. So under Wine these controls go without a theme and show the design's fonts, and on
// Windows they keep the system's look. Only these kinds: Wine's theme honours the fonts of the
// others, and a whole window without theme would look older than it must.

#include <windows.h>

namespace shell {

// Under Wine, the control is drawn without a theme from now on; on Windows nothing changes.
void KeepDesignFontUnderWine(HWND button);

}  // namespace shell
