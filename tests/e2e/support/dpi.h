#pragma once
// The screen DPI a run is meant for, and the design's pixels at that DPI. scripts/e2e.sh gives
// the Wine prefix its DPI and tells the tests through E2E_DPI; without it they expect 96, the
// DPI the design is drawn at.

#include <string>
#include <string_view>

#include "window_facts.h"

namespace e2e {

// E2E_DPI, or 96 when it is not set. Throws std::runtime_error on anything but a number.
int ExpectedDpi();
// What the screen reports to this (DPI-aware) test process.
int ScreenDpi();

// Design pixels scaled to ExpectedDpi(), halves rounded up, as a per-monitor aware program
// places its controls.
int AtExpectedDpi(int design_pixels);
Bounds AtExpectedDpi(const Bounds& design);
Size AtExpectedDpi(const Size& design);

// "settings-layout.bmp" at 96 DPI, "settings-layout-144dpi.bmp" at 144, with "-untouched" after
// that in a prefix as wineboot makes it (E2E_PREFIX=untouched), "-own-desktop" on a desktop with
// a window manager and tray of its own (E2E_DESKTOP=own): one run's pictures do not overwrite
// another's.
std::string PictureName(std::string_view stem, std::string_view extension = ".bmp");

}  // namespace e2e
