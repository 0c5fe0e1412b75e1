#include "program_controls.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "buttons.h"
#include "controls.h"
#include "edits.h"
#include "list_controls.h"
#include "messages.h"
#include "monotonic_clock.h"
#include "polling.h"
#include "window_facts.h"

namespace bench {
namespace {

HWND SettingsField(HWND main_window, int left, int top) {
  const HWND settings = e2e::ControlWithText(main_window, "Button", " Ayarlar ");
  const HWND field = e2e::ControlAt(settings, "Edit", left, top);
  if (!field)
    throw std::runtime_error("no edit field at " + std::to_string(left) + ", " +
                             std::to_string(top) + " in the settings");
  return field;
}

// The field corrects what it does not accept; a corrected value would measure something else.
void SetField(HWND field, const std::string& text) {
  e2e::SetEditText(field, text);
  if (e2e::TextOf(field) != text) throw std::runtime_error("the program did not take " + text);
}

}  // namespace

ProgramControls::ProgramControls(HWND window)
    : main_window(window),
      key_selector(e2e::OnlyControlOfClass(window, "ComboBox")),
      game_list(e2e::OnlyControlOfClass(window, "ListBox")),
      refresh_button(e2e::ControlWithText(window, "Button", "Listeyi Yenile (refresh)")),
      start_button(e2e::ControlWithText(window, "Button", kStartCaption)),
      wait_field(SettingsField(window, 64, 48)),
      count_field(SettingsField(window, 64, 72)) {}

void WakeUp(const ProgramControls& controls) {
  PostMessageW(controls.main_window, WM_NULL, 0, 0);
  e2e::WaitUntil([&] { return !IsHungAppWindow(controls.main_window); });
}

StartedRun StartRun(const ProgramControls& controls, std::string_view game_title, int wait_ms,
                    int count) {
  WakeUp(controls);
  const auto titles = e2e::ListItems(controls.game_list);
  const auto listed = std::find(titles.begin(), titles.end(), game_title);
  if (listed == titles.end()) {
    throw std::runtime_error("\"" + std::string(game_title) + "\" is not in the game list");
  }
  e2e::SelectComboItem(controls.key_selector, 0);
  e2e::SelectListItem(controls.game_list, static_cast<int>(listed - titles.begin()));
  SetField(controls.wait_field, std::to_string(wait_ms));
  SetField(controls.count_field, std::to_string(count));
  if (!e2e::WaitUntil([&] { return e2e::IsEnabled(controls.start_button); })) {
    throw std::runtime_error("Start did not become enabled");
  }
  const double clicked_ms = e2e::MonotonicNowMs();
  e2e::Click(controls.start_button);
  return {clicked_ms, e2e::MonotonicNowMs() - clicked_ms};
}

void HideInTray(HWND main_window) {
  e2e::Send(main_window, WM_SYSCOMMAND, SC_MINIMIZE);
  if (!e2e::WaitUntil([&] { return !IsWindowVisible(main_window); })) {
    throw std::runtime_error("minimised, the window did not go to the tray");
  }
}

void StopRun(const ProgramControls& controls) {
  WakeUp(controls);
  e2e::Click(controls.start_button);
}

bool WaitForRunEnd(const ProgramControls& controls, std::chrono::milliseconds timeout) {
  WakeUp(controls);
  return e2e::WaitUntil([&] { return e2e::TextOf(controls.start_button) == kStartCaption; },
                        timeout);
}

}  // namespace bench
