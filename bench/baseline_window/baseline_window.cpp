// The yardstick for start-up, memory and idle cost: the least a window program can be.

#include "yardstick_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  const HWND window =
      bench::CreateYardstickWindow(instance, L"MorvekBenchBaseline", L"Bench Baseline");
  return window ? bench::ShowAndRun(window, show) : 1;
}
