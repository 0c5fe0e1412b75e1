#include "shell/controls/group_box_window.h"

#include <commctrl.h>

#include "shell/unthemed_under_wine.h"

namespace shell {
namespace {

// Group boxes are plain buttons and keep their children's notifications to themselves; hand
// them on to the main window, where the controls are served.
LRESULT CALLBACK ForwardToTopLevel(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR, DWORD_PTR top_level) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      return SendMessageW(reinterpret_cast<HWND>(top_level), message, wparam, lparam);
    case WM_ERASEBKGND: {
      // The group box draws only its frame; its inside would stay unpainted.
      RECT rect;
      GetClientRect(window, &rect);
      FillRect(reinterpret_cast<HDC>(wparam), &rect, GetSysColorBrush(COLOR_BTNFACE));
      return 1;
    }
    default:
      return DefSubclassProc(window, message, wparam, lparam);
  }
}

}  // namespace

void GroupBoxWindow::Create(const CreateArgs& args) {
  CreateChild(args, {L"BUTTON", BS_GROUPBOX, WS_EX_CONTROLPARENT});
  KeepDesignFontUnderWine(hwnd());
  SetWindowSubclass(hwnd(), ForwardToTopLevel, 1, reinterpret_cast<DWORD_PTR>(host().top_level));
}

}  // namespace shell
