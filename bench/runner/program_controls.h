#pragma once
// The controls of the program's main window the benchmark uses, and starting a run with them
// the way a user does: key, game window, wait and count, then Start.

#include <windows.h>

#include <chrono>
#include <string_view>

namespace bench {

inline constexpr std::string_view kProgramWindowClass = "TYandor";
inline constexpr std::string_view kStartCaption = "İşlemi Başlat";

struct ProgramControls {
  explicit ProgramControls(HWND window);

  HWND main_window;
  HWND key_selector;
  HWND game_list;
  HWND refresh_button;
  HWND start_button;
  HWND wait_field;   // "Süre", ms between presses
  HWND count_field;  // "Tekrar"
};

// Each of these first lets the program read its queue again (WakeUp): under Wine a window
// whose thread has read no message for five seconds counts as hung, and the messages the e2e
// helpers send (SMTO_ABORTIFHUNG) then fail at once, though the program is only waiting for its
// next key or for nothing, as in the tray.
void WakeUp(const ProgramControls& controls);

// Chooses the first key and the listed window titled `game_title`, sets the fields and presses
// Start. With a count of N the program posts N - 1 keys and ends on tick N. Throws
// std::runtime_error if the title is not listed or Start does not become enabled.
struct StartedRun {
  double clicked_ms;  // the moment of the click on Start (e2e::MonotonicNowMs)
  // How long the click took to return: BM_CLICK returns once Start has run, which sets the
  // schedule of the keys only after the window has switched its layout and the tray its notice.
  double click_returned_after_ms;
};
StartedRun StartRun(const ProgramControls& controls, std::string_view game_title, int wait_ms,
                    int count);
// Minimises the main window, which sends it to the tray; throws std::runtime_error if it stays.
void HideInTray(HWND main_window);
// Presses Stop during a run.
void StopRun(const ProgramControls& controls);
// True once Start shows its caption again, which it does when the run is over.
bool WaitForRunEnd(const ProgramControls& controls, std::chrono::milliseconds timeout);

}  // namespace bench
