#include "shell/main_window.h"

#include <windowsx.h>

#include <string>

#include "forms/pixel_layout.h"
#include "forms/visibility.h"
#include "platform/win32/wide_text.h"
#include "shell/exception_boundary.h"
#include "shell/message_loop.h"
#include "shell/navigation_keys.h"
#include "shell/resources/resource_ids.h"

namespace shell {
namespace {

constexpr wchar_t kWindowClass[] = L"TYandor";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Clear of the ids the other timers take.
constexpr UINT_PTR kRepeatTickWindowTimerId = 100;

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

// A minimised window keeps apart the size it comes back with: resizing it changes only its
// minimised form, and the restored window would show the old layout around the new controls.
void ResizeTopLevel(HWND window, int width, int height) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  if (IsIconic(window) == FALSE || GetWindowPlacement(window, &placement) == FALSE) {
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  RECT& normal = placement.rcNormalPosition;
  normal.right = normal.left + width;
  normal.bottom = normal.top + height;
  // As it is now: a window hidden in the tray stays hidden, one on the taskbar stays there.
  placement.showCmd = IsWindowVisible(window) != FALSE ? SW_SHOWMINNOACTIVE : SW_HIDE;
  SetWindowPlacement(window, &placement);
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
  children_.Create(form.Form, window_);
  form.Form.BindPeer(this);
  FitToForm();
  PlaceAtScreenCentre(window_);
  // Keys are due to the microsecond; the wait bar and the delayed shutdown need no such care.
  repeat_tick_.Bind(window_, kRepeatTickWindowTimerId, form.Timer1);
  timers_.Bind(window_, form.Timer3);
  timers_.Bind(window_, form.Timer4);
  timers_.Bind(window_, form.NoticeTimer);
  timers_.Bind(window_, form.ShutdownWatchTimer);
  taskbar_created_ = RegisterWindowMessageW(L"TaskbarCreated");
  // Run elevated, the program would otherwise never hear that Explorer started again.
  ChangeWindowMessageFilterEx(window_, taskbar_created_, MSGFLT_ALLOW, nullptr);
  tray_.Add(window_, tray_icon_, form.tray_tip);
  form.FormCreate();
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  return true;
}

int MainWindow::RunMessageLoop() {
  const int code = shell::RunMessageLoop(*this, repeat_tick_);
  if (IsWindow(window_)) DestroyWindow(window_);
  return code;
}

bool MainWindow::TakeBeforeDispatch(MSG& message) {
  const bool navigated = Guarded([&] { return OnNavigationKey(message); }, [] { return false; });
  return navigated || IsDialogMessageW(window_, &message) != FALSE;
}

LRESULT CALLBACK MainWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  const auto by_default = [&] { return DefWindowProcW(window, message, wparam, lparam); };
  if (self == nullptr || self->form_ == nullptr) return by_default();
  return Guarded(
      [&] {
        const std::optional<LRESULT> answer = self->OnMessage(message, wparam, lparam);
        return answer ? *answer : by_default();
      },
      by_default);
}

// Decodes each message for its On... function; none is an answer: the default handling.
std::optional<LRESULT> MainWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      return OnCommand(reinterpret_cast<HWND>(lparam), HIWORD(wparam));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      return OnCtlColor(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_TIMER:
      return OnTimer(wparam);
    case WM_ENTERMENULOOP:
    case WM_ENTERSIZEMOVE:
      return OnForeignLoop(true);
    case WM_EXITMENULOOP:
    case WM_EXITSIZEMOVE:
      return OnForeignLoop(false);
    case WM_SIZE:
      return OnSize(wparam);
    case WM_ACTIVATE:
      return OnActivate(wparam);
    case WM_DPICHANGED:
      return OnDpiChanged(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
    case WM_POWERBROADCAST:
      return OnPowerBroadcast(wparam);
    case TrayIcon::kCallbackMessage:
      return OnTrayCallback(wparam, lparam);
    case WM_CLOSE:
      return OnClose();
    case WM_DESTROY:
      return OnDestroy();
    default:
      if (message == taskbar_created_ && taskbar_created_ != 0) return OnTaskbarCreated();
      return std::nullopt;
  }
}

bool MainWindow::OnNavigationKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  if (message.hwnd != window_ && IsChild(window_, message.hwnd) == FALSE) return false;
  const std::optional<forms::NavigationKey> key = NavigationKeyOf(message.wParam);
  if (!key) return false;
  const forms::Navigation moved =
      forms::Navigate(form_->Form, children_.ControlOf(message.hwnd), *key);
  if (moved.focus != nullptr) {
    children_.FocusByKeyboard(*moved.focus);
    ShowKeyboardCues();
  }
  return moved.handled;
}

// The focus rectangle stays hidden until the keyboard is used, as the dialog manager does.
void MainWindow::ShowKeyboardCues() {
  SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

// A control told its parent what the user did.
std::optional<LRESULT> MainWindow::OnCommand(HWND control_window, UINT code) {
  ControlWindow* control =
      control_window != nullptr ? ControlWindow::FromHandle(control_window) : nullptr;
  if (control == nullptr) return std::nullopt;
  control->OnCommand(code);
  return 0;
}

std::optional<LRESULT> MainWindow::OnCtlColor(HDC dc, HWND control_window) {
  ControlWindow* control = ControlWindow::FromHandle(control_window);
  // A drop-down's open list belongs to its combo box.
  if (control == nullptr) control = ControlWindow::FromHandle(GetParent(control_window));
  if (control == nullptr) return std::nullopt;
  return control->OnColor(dc);
}

std::optional<LRESULT> MainWindow::OnTimer(UINT_PTR id) {
  if (id == repeat_tick_.window_timer_id()) {
    repeat_tick_.OnWakeUp();
  } else {
    timers_.OnTimer(id);
  }
  return 0;
}

// A menu or the move loop runs a loop of its own until it ends; the system still does its part.
std::optional<LRESULT> MainWindow::OnForeignLoop(bool entered) {
  if (entered) {
    repeat_tick_.EnterForeignLoop();
  } else {
    repeat_tick_.LeaveForeignLoop();
  }
  return std::nullopt;
}

std::optional<LRESULT> MainWindow::OnSize(WPARAM kind) {
  if (kind == SIZE_MINIMIZED) {
    form_->FormMinimised();
  } else if (kind == SIZE_RESTORED && !IsIconic(window_)) {
    form_->FormRestored();
  }
  return 0;
}

// As in a dialog, the user back from the game finds the keyboard where they left it.
std::optional<LRESULT> MainWindow::OnActivate(WPARAM state) {
  if (LOWORD(state) == WA_INACTIVE) {
    saved_focus_ = children_.ControlOf(GetFocus());
    return std::nullopt;
  }
  if (HIWORD(state) != 0 || saved_focus_ == nullptr || !forms::Reachable(*saved_focus_)) {
    return std::nullopt;
  }
  children_.Focus(*saved_focus_);
  return 0;
}

std::optional<LRESULT> MainWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  children_.SetDpi(dpi);
  FitToForm();
  LoadIcons(dpi);
  return 0;
}

// Explorer restarted, or the display changed: the shell may have a new, empty tray.
std::optional<LRESULT> MainWindow::OnTaskbarCreated() {
  tray_.Recreate();
  form_->TaskbarCreated();
  return 0;
}

std::optional<LRESULT> MainWindow::OnPowerBroadcast(WPARAM event) {
  // Sent on every resume, whether or not the user woke the machine.
  if (event == PBT_APMRESUMEAUTOMATIC) form_->SystemResumed();
  return TRUE;
}

std::optional<LRESULT> MainWindow::OnTrayCallback(WPARAM wparam, LPARAM lparam) {
  switch (LOWORD(lparam)) {
    case NIN_SELECT:
    case NIN_KEYSELECT:
      form_->CoolTrayIcon1Click();
      break;
    case WM_MOUSEMOVE:
      form_->CoolTrayIcon1MouseMove();
      break;
    case WM_CONTEXTMENU: {
      const std::vector<std::u16string_view> captions(form_->PopupMenu1.begin(),
                                                      form_->PopupMenu1.end());
      const POINT at{GET_X_LPARAM(wparam), GET_Y_LPARAM(wparam)};
      // The menu's own loop runs until it closes; it tells nothing with TPM_NONOTIFY.
      repeat_tick_.EnterForeignLoop();
      const int picked = tray_.TrackMenu(at, captions);
      repeat_tick_.LeaveForeignLoop();
      form_->PopupMenu1Pick(picked);
      break;
    }
    default:
      break;
  }
  return 0;
}

std::optional<LRESULT> MainWindow::OnClose() {
  form_->FormClose();
  closed_ = true;
  DestroyWindow(window_);
  return 0;
}

// Also reached without WM_CLOSE (the session ends): the run ends here too. The icon goes with
// the window that owns it.
std::optional<LRESULT> MainWindow::OnDestroy() {
  if (!closed_) form_->FormClose();
  closed_ = true;
  tray_.Remove();
  children_.Release();
  destroyed_ = true;
  PostQuitMessage(0);
  return 0;
}

void MainWindow::PropertyChanged(forms::Control& control, forms::Property property) {
  if (property == forms::Property::Bounds) FitToForm();
  if (property == forms::Property::Text) SetWindowTextW(window_, platform::Wide(control.text()));
}

// The frame around the form's client size at the current DPI.
void MainWindow::FitToForm() {
  const forms::Bounds client = forms::ScaledBounds(form_->Form, children_.dpi());
  RECT outer{0, 0, client.width, client.height};
  AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)),
                           static_cast<UINT>(children_.dpi()));
  ResizeTopLevel(window_, outer.right - outer.left, outer.bottom - outer.top);
  children_.PlaceChildrenOf(form_->Form);
}

void MainWindow::Restore() { ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW); }

void MainWindow::Minimise() { ShowWindow(window_, SW_MINIMIZE); }

void MainWindow::HideInTray() { ShowWindow(window_, SW_HIDE); }

void MainWindow::ShowOnTaskbar() { ShowWindow(window_, SW_SHOWMINNOACTIVE); }

void MainWindow::BringForward() { SetForegroundWindow(window_); }

void MainWindow::FlashOnce() { FlashWindow(window_, TRUE); }

void MainWindow::Terminate() { PostMessageW(window_, WM_CLOSE, 0, 0); }

void MainWindow::ShowNotice(std::u16string_view title, std::u16string_view text) {
  tray_.ShowNotice(title, text);
}

bool MainWindow::TrayIconShown() { return tray_.shown(); }

void MainWindow::SetTrayTip(std::u16string_view tip) { tray_.SetTip(tip); }

int MainWindow::DesignTextWidth(const forms::Font& font, std::u16string_view text) {
  return children_.DesignTextWidth(font, text);
}

}  // namespace shell
