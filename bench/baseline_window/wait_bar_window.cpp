// The yardstick for a run on screen: the floor (manifest, Common Controls, tray icon) holding
// only the program's wait bar and its seconds label, with the program's fonts, where the running
// layout puts them, set every 40 ms (the program's TYandor::kWaitBarStepMs) as a run at 500 ms
// sets them: the bar to the time passed in the wait, the label to its seconds. The label keeps
// one size, that of its widest text. Nothing else moves, and no key goes anywhere.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/yandor.h"
#include "design_controls.h"
#include "floor_fonts.h"
#include "floor_setup.h"
#include "run/seconds_text.h"
#include "yardstick_window.h"

namespace {

// As the program's run-shown-500 phase in bench/runner/idle_phases.cpp.
constexpr int kWaitMs = 500;
constexpr UINT_PTR kStepTimerId = 1;
// Offsets in the window of the bar's group box in the running layout (GroupBox1 at 4, 4, and
// GroupBox3 inside it at 8, 19) and the bar and label within it, at 96 DPI.
constexpr int kRunInfoLeft = 4 + 8;
constexpr int kRunInfoTop = 4 + 19;
constexpr std::size_t BarIndex() {
  std::size_t i = 0;
  while (bench::kDesignControls[i].kind != bench::ControlKind::kProgressBar) ++i;
  return i;
}
constexpr const bench::DesignControl& kBar = bench::kDesignControls[BarIndex()];
// The seconds label follows the bar in the design.
constexpr const bench::DesignControl& kLabel = bench::kDesignControls[BarIndex() + 1];

struct WaitBar {
  std::unique_ptr<bench::FloorFonts> fonts;
  HWND bar = nullptr;
  HWND label = nullptr;
  ULONGLONG started_ms = 0;
};
WaitBar wait_bar;

std::wstring LabelText(int passed_ms) {
  const std::u16string text = run::SecondsText(passed_ms, u".") + u".sn";
  return {text.begin(), text.end()};
}

SIZE WidestLabelText(HWND window, HFONT font) {
  HDC dc = GetDC(window);
  const HGDIOBJ previous = SelectObject(dc, font);
  SIZE widest{0, 0};
  for (int passed = 0; passed <= kWaitMs; passed += app::TYandor::kWaitBarStepMs / 4) {
    const std::wstring text = LabelText(passed);
    RECT rect{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    widest.cx = std::max(widest.cx, rect.right);
    widest.cy = std::max(widest.cy, rect.bottom);
  }
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  return widest;
}

void CreateWaitBar(HWND window) {
  const int dpi = static_cast<int>(GetDpiForWindow(window));
  const auto scale = [dpi](int value) { return MulDiv(value, dpi, USER_DEFAULT_SCREEN_DPI); };
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  wait_bar.fonts = std::make_unique<bench::FloorFonts>(dpi);
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  wait_bar.bar =
      CreateWindowExW(0, PROGRESS_CLASSW, L"", style | PBS_SMOOTH, scale(kRunInfoLeft + kBar.left),
                      scale(kRunInfoTop + kBar.top), scale(kBar.width), scale(kBar.height), window,
                      nullptr, instance, nullptr);
  SendMessageW(wait_bar.bar, PBM_SETRANGE32, 0, kWaitMs);
  const HFONT font = wait_bar.fonts->Get(kLabel.font);
  const SIZE size = WidestLabelText(window, font);
  wait_bar.label = CreateWindowExW(
      0, L"STATIC", kLabel.text, style | SS_NOPREFIX | SS_LEFT, scale(kRunInfoLeft + kLabel.left),
      scale(kRunInfoTop + kLabel.top), size.cx, size.cy, window, nullptr, instance, nullptr);
  SendMessageW(wait_bar.label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void Step() {
  const int passed = static_cast<int>((GetTickCount64() - wait_bar.started_ms) % kWaitMs);
  SendMessageW(wait_bar.bar, PBM_SETPOS, static_cast<WPARAM>(passed), 0);
  SetWindowTextW(wait_bar.label, LabelText(passed).c_str());
}

LRESULT CALLBACK WaitBarProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      CreateWaitBar(window);
      wait_bar.started_ms = GetTickCount64();
      SetTimer(window, kStepTimerId, app::TYandor::kWaitBarStepMs, nullptr);
      return 0;
    case WM_TIMER:
      Step();
      return 0;
    case WM_CTLCOLORSTATIC:
      // As the program colours its labels: the button face behind the window's text colour.
      SetTextColor(reinterpret_cast<HDC>(wparam), GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(reinterpret_cast<HDC>(wparam), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    default:
      return bench::QuitOnDestroy(window, message, wparam, lparam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  bench::LoadCommonControls();
  const HWND window = bench::CreateCentredWindow(instance, L"MorvekBenchWaitBar", L"Bench Wait Bar",
                                                 WaitBarProcedure, WS_CLIPCHILDREN);
  if (!window) return 1;
  const bench::TrayIcon icon(window, L"Bench Wait Bar");
  if (!icon.added()) return 1;
  const int exit_code = bench::ShowAndRun(window, show);
  wait_bar.fonts.reset();
  return exit_code;
}
