/*
 * Builds the benchmark's plain windows and runs their message loop. A window is created hidden,
 * centred on the primary screen, and handed back for ShowAndRun to show. The loop ends through
 * QuitOnDestroy, so a procedure passed to CreateCentredWindow has to hand WM_DESTROY on to it or
 * post the quit message itself.
 */
#include "yardstick_window.h"

namespace bench {
namespace {

constexpr int kClientWidth = 446;
constexpr int kClientHeight = 284;

void AddLabel(HWND parent, HINSTANCE instance, const wchar_t* text, int top) {
  HWND label = CreateWindowExW(0, L"STATIC", text, WS_CHILD | WS_VISIBLE, 12, top, 300, 16, parent,
                               nullptr, instance, nullptr);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
}

}  // namespace

LRESULT CALLBACK QuitOnDestroy(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

HWND CreateCentredWindow(HINSTANCE instance, const wchar_t* class_name, const wchar_t* title,
                         WNDPROC procedure, DWORD extra_style) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  window_class.lpszClassName = class_name;
  // Fails if this module has already registered the class name, so each window made in one process
  // needs a name of its own.
  if (!RegisterClassExW(&window_class)) return nullptr;

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | extra_style;
  // The client size is fixed in pixels; the frame is added around it, which moves left and top
  // below zero, so the outer size is right minus left and bottom minus top.
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  return CreateWindowExW(0, class_name, title, style, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                         (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr,
                         nullptr, instance, nullptr);
}

HWND CreateYardstickWindow(HINSTANCE instance, const wchar_t* class_name, const wchar_t* title) {
  HWND window = CreateCentredWindow(instance, class_name, title, QuitOnDestroy);
  if (!window) return nullptr;
  AddLabel(window, instance, L"Bench baseline window", 12);
  AddLabel(window, instance, L"Nothing happens here.", 32);
  return window;
}

int ShowAndRun(HWND window, int show) {
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  // GetMessageW gives 0 for WM_QUIT and -1 for an error; comparing with > 0 ends the loop on both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace bench
