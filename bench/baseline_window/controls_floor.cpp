// The floor with the program's controls, for start-up and memory: the floor (manifest, Common
// Controls, tray icon) holding the 31 controls of the program's design, created the plainest way:
// in WM_CREATE, one CreateWindowExW each at its designed place and size and with its state, then
// its font; the lists get their item heights and the key list its keys. What the program does
// beyond that (laying out, sizing texts, themes, subclassing, tab stops) is not here.

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "app/key_table.h"
#include "design_controls.h"
#include "floor_fonts.h"
#include "floor_setup.h"
#include "yardstick_window.h"

namespace {

constexpr int kFirstControlId = 100;
// The program gives a drop-down list's window its open list's height too.
constexpr int kOpenListHeight = 200;

struct WindowClass {
  const wchar_t* name;
  DWORD style;
  DWORD ex_style;
};

// As the program's control windows create each kind (src/shell/controls).
WindowClass ClassOf(bench::ControlKind kind) {
  using bench::ControlKind;
  switch (kind) {
    case ControlKind::kGroupBox:
      return {L"BUTTON", BS_GROUPBOX, WS_EX_CONTROLPARENT};
    case ControlKind::kLabel:
      return {L"STATIC", SS_NOPREFIX | SS_LEFT, 0};
    case ControlKind::kRightLabel:
      return {L"STATIC", SS_NOPREFIX | SS_RIGHT, 0};
    case ControlKind::kDropDownList:
      return {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    case ControlKind::kEdit:
      return {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::kOption:
      return {L"BUTTON", BS_RADIOBUTTON, 0};
    case ControlKind::kList:
      return {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case ControlKind::kButton:
      return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case ControlKind::kProgressBar:
      return {PROGRESS_CLASSW, PBS_SMOOTH, 0};
  }
  return {L"STATIC", 0, 0};
}

// In view: inside its container, as the program decides what it shows.
bool InView(const bench::DesignControl& control) {
  if (control.container < 0) return true;
  const bench::DesignControl& box =
      bench::kDesignControls[static_cast<std::size_t>(control.container)];
  return control.left < box.width && control.top < box.height;
}

void CreateDesignControls(HWND window, const bench::FloorFonts& fonts, int dpi) {
  const auto scale = [dpi](int value) { return MulDiv(value, dpi, USER_DEFAULT_SCREEN_DPI); };
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  std::vector<HWND> created;
  for (const bench::DesignControl& control : bench::kDesignControls) {
    const WindowClass window_class = ClassOf(control.kind);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | window_class.style;
    if (InView(control)) style |= WS_VISIBLE;
    if (!control.enabled) style |= WS_DISABLED;
    const int height = control.kind == bench::ControlKind::kDropDownList
                           ? control.height + kOpenListHeight
                           : control.height;
    const HWND parent =
        control.container < 0 ? window : created[static_cast<std::size_t>(control.container)];
    const auto id = static_cast<INT_PTR>(kFirstControlId + static_cast<int>(created.size()));
    const HWND child =
        CreateWindowExW(window_class.ex_style, window_class.name, control.text, style,
                        scale(control.left), scale(control.top), scale(control.width),
                        scale(height), parent, reinterpret_cast<HMENU>(id), instance, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.Get(control.font)), FALSE);
    if (control.kind == bench::ControlKind::kDropDownList) {
      SendMessageW(child, CB_SETITEMHEIGHT, 0, scale(control.item_height));
      for (const std::u16string& key : app::KeyLabels()) {
        SendMessageW(child, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(key.c_str()));
      }
    } else if (control.kind == bench::ControlKind::kList) {
      SendMessageW(child, LB_SETITEMHEIGHT, 0, scale(control.item_height));
    }
    created.push_back(child);
  }
}

// Alive as long as the window: the controls use them.
std::unique_ptr<bench::FloorFonts> fonts;

LRESULT CALLBACK ControlsFloorProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CREATE) {
    const int dpi = static_cast<int>(GetDpiForWindow(window));
    fonts = std::make_unique<bench::FloorFonts>(dpi);
    CreateDesignControls(window, *fonts, dpi);
    return 0;
  }
  return bench::QuitOnDestroy(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  bench::LoadCommonControls();
  const HWND window =
      bench::CreateCentredWindow(instance, L"MorvekBenchControlsFloor", L"Bench Controls Floor",
                                 ControlsFloorProcedure, WS_CLIPCHILDREN);
  if (!window) return 1;
  const bench::TrayIcon icon(window, L"Bench Controls Floor");
  if (!icon.added()) return 1;
  const int exit_code = bench::ShowAndRun(window, show);
  fonts.reset();
  return exit_code;
}
