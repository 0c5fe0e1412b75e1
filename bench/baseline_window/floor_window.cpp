// The floor for start-up and memory: the baseline window plus what the program cannot do
// without, its manifest (Common Controls 6, DPI awareness) and a tray icon, set up in the order
// the program sets them up.

#include "floor_setup.h"
#include "yardstick_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  bench::LoadCommonControls();
  const HWND window = bench::CreateYardstickWindow(instance, L"MorvekBenchFloor", L"Bench Floor");
  if (!window) return 1;
  const bench::TrayIcon icon(window, L"Bench Floor");
  if (!icon.added()) return 1;
  return bench::ShowAndRun(window, show);
}
