#include "shell/main_window.h"

#include <windowsx.h>

#include <string>

#include "app/tray.h"
#include "platform/win32/wide_text.h"
#include "shell/resources/resource_ids.h"

namespace shell {
namespace {

constexpr wchar_t kWindowClass[] = L"TYandor";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

HICON LoadAppIcon(HINSTANCE instance, int size) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kAppIconId), IMAGE_ICON, size,
                                       size, LR_DEFAULTCOLOR));
}

}  // namespace

bool MainWindow::Create(app::TYandor& form) {
  form_ = &form;
  large_icon_ = LoadAppIcon(instance_, GetSystemMetrics(SM_CXICON));
  small_icon_ = LoadAppIcon(instance_, GetSystemMetrics(SM_CXSMICON));

  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance_;
  window_class.hIcon = large_icon_;
  window_class.hIconSm = small_icon_;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = kWindowClass;
  if (RegisterClassExW(&window_class) == 0) return false;

  RECT outer{0, 0, form.Form.bounds().width, form.Form.bounds().height};
  AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  window_ = CreateWindowExW(0, kWindowClass, platform::Wide(form.Form.text()), kStyle, left, top,
                            width, height, nullptr, nullptr, instance_, this);
  if (window_ == nullptr) return false;

  controls_.Create(form.Form, window_);
  timers_.Bind(window_, form.Timer1);
  timers_.Bind(window_, form.Timer3);
  timers_.Bind(window_, form.Timer4);
  taskbar_created_ = RegisterWindowMessageW(L"TaskbarCreated");
  AddTrayIcon();
  form.FormCreate();
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  return true;
}

void MainWindow::AddTrayIcon() { tray_.Add(window_, small_icon_, form_->Form.text()); }

int MainWindow::RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (IsWindow(window_)) DestroyWindow(window_);
  return 0;
}

LRESULT CALLBACK MainWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr || self->form_ == nullptr) {
    return DefWindowProcW(window, message, wparam, lparam);
  }
  return self->Handle(message, wparam, lparam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (lparam != 0 && controls_.OnCommand(reinterpret_cast<HWND>(lparam), HIWORD(wparam))) {
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      if (auto brush = controls_.OnColor(reinterpret_cast<HDC>(wparam),
                                         reinterpret_cast<HWND>(lparam))) {
        return *brush;
      }
      break;
    case WM_TIMER:
      timers_.OnTimer(wparam);
      return 0;
    case WM_SIZE:
      // Minimised means gone to the tray: no taskbar button, only the icon.
      if (wparam == SIZE_MINIMIZED) ShowWindow(window_, SW_HIDE);
      return 0;
    case TrayIcon::kCallbackMessage:
      OnTrayCallback(wparam, lparam);
      return 0;
    case WM_CLOSE:
      form_->FormClose();
      DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      tray_.Remove();
      PostQuitMessage(0);
      return 0;
    default:
      // Explorer restarted: the tray is new and empty.
      if (message == taskbar_created_ && taskbar_created_ != 0) {
        AddTrayIcon();
        return 0;
      }
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

void MainWindow::OnTrayCallback(WPARAM wparam, LPARAM lparam) {
  switch (LOWORD(lparam)) {
    case NIN_SELECT:
    case NIN_KEYSELECT:
      app::CoolTrayIcon1Click(*form_);
      break;
    case WM_CONTEXTMENU: {
      std::vector<std::u16string_view> captions;
      for (const app::TrayMenuItem& item : app::kPopupMenu1) captions.push_back(item.caption);
      const POINT at{GET_X_LPARAM(wparam), GET_Y_LPARAM(wparam)};
      const int picked = tray_.TrackMenu(at, captions);
      if (picked >= 0 && app::kPopupMenu1[static_cast<std::size_t>(picked)].handler != nullptr) {
        app::kPopupMenu1[static_cast<std::size_t>(picked)].handler(*form_);
      }
      break;
    }
    default:
      break;
  }
}

void MainWindow::Restore() {
  ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
}

void MainWindow::Minimise() { ShowWindow(window_, SW_MINIMIZE); }

void MainWindow::BringForward() { SetForegroundWindow(window_); }

void MainWindow::FlashOnce() { FlashWindow(window_, TRUE); }

void MainWindow::Terminate() { PostQuitMessage(0); }

void MainWindow::ShowNotice(std::u16string_view title, std::u16string_view text) {
  tray_.ShowNotice(title, text);
}

void MainWindow::HideTrayIcon() { tray_.Remove(); }

}  // namespace shell
