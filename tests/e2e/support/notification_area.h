#pragma once
// The shell's taskbar and the notification area in it, seen from outside. Wine's explorer draws
// a taskbar on its virtual desktop: a start button and one button per window in the taskbar on
// the left, the tray icons from the right end leftwards. Without a virtual desktop the icons go
// to the display's own tray, which is no window of Wine's: scripts/e2e.sh tells its place in
// E2E_DESKTOP_TRAY ("left,top,width,height"). Either way an icon is found by its picture.

#include <windows.h>

#include <string>
#include <vector>

#include "screen_pixels.h"

namespace e2e {

// False on a desktop with a tray of its own, where Wine draws no taskbar.
bool OnWinesTaskbar();
// The start button and every window's button, as far as they are shown now; 0 without a
// taskbar.
int VisibleTaskbarButtons();

// An icon's picture; only its opaque pixels count, so the background it is drawn on does not.
struct IconPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;   // top row first
  std::vector<bool> opaque;  // same order
};

// The first icon of an executable, as the shell shows it, at the small icon size the tray
// uses. Throws std::runtime_error when there is none.
IconPicture SmallIconOf(const std::wstring& exe);
// Screen centres of every place in the tray (on Wine's taskbar or the desktop's own) that
// shows this picture, right to left; none while there is no tray.
std::vector<POINT> FindInTaskbar(const IconPicture& icon);
// For failure messages and a person: the tray as it looks now.
void SaveTaskbarShot(const std::wstring& bmp_path);

}  // namespace e2e
