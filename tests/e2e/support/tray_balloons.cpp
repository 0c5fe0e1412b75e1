#include "tray_balloons.h"

#include <commctrl.h>

#include <algorithm>

#include "top_windows.h"

namespace e2e {

std::vector<Balloon> VisibleBalloons() {
  std::vector<Balloon> balloons;
  for (HWND window : FindTopWindows({.window_class = "tooltips_class32"})) {
    if (!IsVisible(window) || !(StyleOf(window) & TTS_BALLOON)) continue;
    // The shell replaces the window of a notice on show with a new one.
    std::optional<std::string> text = TextUnlessGone(window);
    if (text) balloons.push_back({window, std::move(*text), ScreenBounds(window)});
  }
  return balloons;
}

std::optional<Balloon> WaitForNewBalloon(const std::vector<Balloon>& before,
                                         std::chrono::milliseconds timeout) {
  std::optional<Balloon> found;
  WaitUntil(
      [&] {
        for (Balloon& balloon : VisibleBalloons()) {
          const bool seen = std::any_of(before.begin(), before.end(), [&](const Balloon& old) {
            return old.window == balloon.window;
          });
          if (!seen) {
            found = std::move(balloon);
            return true;
          }
        }
        return false;
      },
      timeout);
  return found;
}

}  // namespace e2e
