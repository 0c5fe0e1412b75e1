#include "shell/controls/group_box_window.h"

#include "shell/unthemed_under_wine.h"

namespace shell {
namespace {

// The class's own procedure, the same for every button, and the window the group boxes hand
// their children's notifications to: the program has one. Kept here rather than by
// SetWindowSubclass, whose every message reads a window property twice, a round trip to the
// server each under Wine; a paint of the wait bar's label alone passes through twice.
WNDPROC button_procedure = nullptr;
HWND forward_to = nullptr;

// Group boxes are plain buttons and keep their children's notifications to themselves; hand
// them on to the main window, where the controls are served.
LRESULT CALLBACK ForwardToTopLevel(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      return SendMessageW(forward_to, message, wparam, lparam);
    case WM_ERASEBKGND: {
      // The group box draws only its frame; its inside would stay unpainted.
      RECT rect;
      GetClientRect(window, &rect);
      FillRect(reinterpret_cast<HDC>(wparam), &rect, GetSysColorBrush(COLOR_BTNFACE));
      return 1;
    }
    default:
      return CallWindowProcW(button_procedure, window, message, wparam, lparam);
  }
}

}  // namespace

void GroupBoxWindow::Create(const CreateArgs& args) {
  CreateChild(args, {L"BUTTON", BS_GROUPBOX, WS_EX_CONTROLPARENT});
  KeepDesignFontUnderWine(hwnd());
  forward_to = host().top_level;
  button_procedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ForwardToTopLevel)));
}

}  // namespace shell
