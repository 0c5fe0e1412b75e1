#include "shell/main_window.h"

#include <windowsx.h>

#include <string>

#include "app/tray.h"
#include "platform/win32/wide_text.h"
#include "run/repeat_run.h"
#include "shell/resources/resource_ids.h"

namespace shell {
namespace {

constexpr wchar_t kWindowClass[] = L"TYandor";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

HICON LoadAppIcon(HINSTANCE instance, int size) {
  return static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(kAppIconId), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

void PlaceAtScreenCentre(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  const int left = (GetSystemMetrics(SM_CXSCREEN) - (rect.right - rect.left)) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - (rect.bottom - rect.top)) / 2;
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// The window's icons follow its monitor; the tray icon follows the taskbar, whose small-icon
// size is the system's. Old icons go only once nothing shows them any more.
void MainWindow::LoadIcons(int dpi) {
  const HICON old_icons[] = {large_icon_, small_icon_, tray_icon_};
  const UINT at = static_cast<UINT>(dpi);
  large_icon_ = LoadAppIcon(instance_, GetSystemMetricsForDpi(SM_CXICON, at));
  small_icon_ = LoadAppIcon(instance_, GetSystemMetricsForDpi(SM_CXSMICON, at));
  tray_icon_ = LoadAppIcon(instance_, GetSystemMetrics(SM_CXSMICON));
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large_icon_));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon_));
  tray_.SetIcon(tray_icon_);
  for (HICON icon : old_icons) {
    if (icon != nullptr) DestroyIcon(icon);
  }
}

bool MainWindow::Create(app::TYandor& form) {
  form_ = &form;

  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance_;
  window_class.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(kAppIconId));
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = kWindowClass;
  if (RegisterClassExW(&window_class) == 0) return false;

  // Sized by the controls once the window knows its screen's DPI.
  window_ = CreateWindowExW(0, kWindowClass, platform::Wide(form.Form.text()), kStyle, 0, 0, 0, 0,
                            nullptr, nullptr, instance_, this);
  if (window_ == nullptr) return false;

  LoadIcons(static_cast<int>(GetDpiForWindow(window_)));
  controls_.Create(form.Form, window_);
  PlaceAtScreenCentre(window_);
  // Keys are due to the microsecond; the wait bar and the delayed shutdown need no such care.
  if (!repeat_tick_.Bind(form.Timer1)) timers_.Bind(window_, form.Timer1);
  timers_.Bind(window_, form.Timer3);
  timers_.Bind(window_, form.Timer4);
  taskbar_created_ = RegisterWindowMessageW(L"TaskbarCreated");
  // Run elevated, the program would otherwise never hear that Explorer started again.
  ChangeWindowMessageFilterEx(window_, taskbar_created_, MSGFLT_ALLOW, nullptr);
  tray_.Add(window_, tray_icon_, form.Form.text());
  form.FormCreate();
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  return true;
}

int MainWindow::RunMessageLoop() {
  const HANDLE repeat_tick = repeat_tick_.handle();
  const DWORD handles = repeat_tick != nullptr ? 1 : 0;
  for (;;) {
    // One message at a time, so a due key never waits behind a queue of them; input and paint
    // are still served between keys, however short the wait.
    const DWORD woken = MsgWaitForMultipleObjectsEx(handles, &repeat_tick, INFINITE, QS_ALLINPUT,
                                                    MWMO_INPUTAVAILABLE);
    if (woken == WAIT_OBJECT_0 && handles == 1) {
      // As in the window procedure: a handler that failed leaves the window as it was.
      try {
        repeat_tick_.OnSignalled();
      } catch (...) {
      }
    } else if (!HandleNextMessage()) {
      break;
    }
  }
  if (IsWindow(window_)) DestroyWindow(window_);
  return 0;
}

bool MainWindow::HandleNextMessage() {
  MSG message;
  if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) == FALSE) return true;
  if (message.message == WM_QUIT) return false;
  // Tab, Enter and the arrow keys move through the controls as in a dialog.
  if (controls_.OnKey(message) || IsDialogMessageW(window_, &message)) return true;
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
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
  // No exception may cross into the window system; a handler that failed leaves the window as
  // it was and the message to the default handling.
  try {
    return self->Handle(message, wparam, lparam);
  } catch (...) {
    return DefWindowProcW(window, message, wparam, lparam);
  }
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
      if (auto brush =
              controls_.OnColor(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam))) {
        return *brush;
      }
      break;
    case WM_TIMER:
      timers_.OnTimer(wparam);
      return 0;
    case WM_SIZE:
      if (wparam == SIZE_MINIMIZED) {
        app::FormMinimised(*form_);
      } else if (wparam == SIZE_RESTORED && !IsIconic(window_)) {
        form_->FormShown(true);
      }
      return 0;
    case WM_ACTIVATE:
      // The user back from the game finds the keyboard where they left it.
      if (LOWORD(wparam) == WA_INACTIVE) {
        controls_.SaveFocus();
      } else if (HIWORD(wparam) == 0 && controls_.RestoreFocus()) {
        return 0;
      }
      break;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_POWERBROADCAST:
      OnPowerBroadcast(wparam);
      return TRUE;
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
      if (message == taskbar_created_ && taskbar_created_ != 0) {
        OnTaskbarCreated();
        return 0;
      }
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

void MainWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  controls_.SetDpi(dpi);
  LoadIcons(dpi);
}

// Explorer restarted, or the display changed: the shell may have a new, empty tray.
void MainWindow::OnTaskbarCreated() {
  tray_.Recreate();
  app::TrayIconRecreated(*form_);
}

void MainWindow::OnPowerBroadcast(WPARAM event) {
  // Sent on every resume, whether or not the user woke the machine.
  if (event == PBT_APMRESUMEAUTOMATIC) run::ResumedFromSleep(*form_);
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

void MainWindow::Restore() { ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW); }

void MainWindow::Minimise() { ShowWindow(window_, SW_MINIMIZE); }

void MainWindow::HideInTray() { ShowWindow(window_, SW_HIDE); }

void MainWindow::ShowOnTaskbar() { ShowWindow(window_, SW_SHOWMINNOACTIVE); }

void MainWindow::BringForward() { SetForegroundWindow(window_); }

void MainWindow::FlashOnce() { FlashWindow(window_, TRUE); }

void MainWindow::Terminate() { PostQuitMessage(0); }

void MainWindow::ShowNotice(std::u16string_view title, std::u16string_view text) {
  tray_.ShowNotice(title, text);
}

bool MainWindow::TrayIconShown() { return tray_.shown(); }

void MainWindow::SetTrayTip(std::u16string_view tip) { tray_.SetTip(tip); }

void MainWindow::HideTrayIcon() { tray_.Remove(); }

}  // namespace shell
