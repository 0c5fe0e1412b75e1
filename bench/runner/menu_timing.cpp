#include "menu_timing.h"

#include <windows.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "fake_client.h"
#include "monotonic_clock.h"
#include "mouse.h"
#include "notification_area.h"
#include "paths.h"
#include "polling.h"
#include "popup_menus.h"
#include "program.h"
#include "program_controls.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr char kClientTitle[] = "Morvek Bench Menu";
// Longer than any count the run could reach while the menu is open.
constexpr int kLongCount = 9999999;

bool SamePlace(POINT a, POINT b, const e2e::IconPicture& icon) {
  return std::abs(a.x - b.x) < icon.width && std::abs(a.y - b.y) < icon.height;
}

// The program's icon: the place in the taskbar that showed none of its pictures before it
// started (one left behind by a program ended by force looks the same).
POINT NewIconPlace(const e2e::IconPicture& icon, const std::vector<POINT>& before) {
  std::optional<POINT> found;
  e2e::WaitUntil([&] {
    for (const POINT place : e2e::FindInTaskbar(icon)) {
      bool old = false;
      for (const POINT earlier : before) old = old || SamePlace(place, earlier, icon);
      if (!old) found = place;
    }
    return found.has_value();
  });
  if (!found) throw std::runtime_error("the program's icon is not in the tray");
  return *found;
}

// A click on the empty desktop, away from the taskbar and the menu.
void CloseMenus() {
  e2e::ClickAt({GetSystemMetrics(SM_CXSCREEN) / 2, 40});
  e2e::WaitUntil([] { return !e2e::PopupMenuIsOpen(); });
}

}  // namespace

MenuTiming MeasureKeysInTrayMenu(int wait_ms, int keys) {
  const e2e::IconPicture icon = e2e::SmallIconOf(e2e::ProgramExe());
  const std::vector<POINT> icons_before = e2e::FindInTaskbar(icon);
  e2e::FakeClient client(kClientTitle);
  e2e::Program program;
  const ProgramControls controls(program.window());
  HideInTray(program.window());
  const POINT icon_place = NewIconPlace(icon, icons_before);

  StartRun(controls, kClientTitle, wait_ms, kLongCount);
  if (client.WaitForEvents(2).size() < 2) throw std::runtime_error("no run under way");
  e2e::ClickAt(icon_place, e2e::MouseButton::kRight);
  if (!e2e::WaitForPopupMenu()) throw std::runtime_error("the tray icon's menu did not open");
  const double from_ms = e2e::MonotonicNowMs();
  std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<long long>(wait_ms) * keys));
  const bool held = e2e::PopupMenuIsOpen();
  const double to_ms = e2e::MonotonicNowMs();
  CloseMenus();
  StopRun(controls);
  if (!WaitForRunEnd(controls, 5s)) throw std::runtime_error("Stop did not end the run");
  if (!held) throw std::runtime_error("the tray icon's menu closed before the time was up");

  MenuTiming timing;
  timing.keys.wait_ms = wait_ms;
  for (const auto& event : client.Events()) {
    if (event.message == "WM_KEYDOWN" && event.t_ms >= from_ms && event.t_ms < to_ms) {
      timing.keys.stamps_ms.push_back(event.t_ms);
    }
  }
  const auto& stamps = timing.keys.stamps_ms;
  timing.keys.expected = static_cast<int>(stamps.size());
  if (stamps.size() >= 2) {
    timing.keys.expected =
        static_cast<int>(std::lround((stamps.back() - stamps.front()) / wait_ms)) + 1;
    timing.missing = timing.keys.expected - static_cast<int>(stamps.size());
  }
  return timing;
}

}  // namespace bench
