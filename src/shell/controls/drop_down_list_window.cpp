#include "shell/controls/drop_down_list_window.h"

#include <string>

#include "forms/pixel_layout.h"

namespace shell {
namespace {

// A drop-down list's window height includes its open list.
constexpr int kOpenListHeight = 200;

}  // namespace

void DropDownListWindow::Create(const CreateArgs& args) {
  CreateChild(args, {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0});
  for (const std::u16string& item : list_.items()) {
    Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::Wide(item)));
  }
}

void DropDownListWindow::ApplyFont() {
  ControlWindow::ApplyFont();
  if (list_.item_height() > 0) Send(CB_SETITEMHEIGHT, 0, Scale(list_.item_height()));
}

forms::Bounds DropDownListWindow::Bounds() const {
  forms::Bounds bounds = forms::ScaledBounds(list_, host().dpi);
  bounds.height += Scale(kOpenListHeight);
  return bounds;
}

// The field's height follows its font, which the window takes only once it exists.
void DropDownListWindow::Place() {
  MoveIfChanged();
  FitFieldHeight();
  ShowAsInView();
}

// The closed field is sized so the whole control is as tall as designed; the system adds its
// own edges, so close in on the height in a few steps. Each step corrects the height asked
// for, not the one reported back: Wine makes the field 2 px taller than asked and reports that,
// which would hold the control 2 px too tall for ever.
void DropDownListWindow::FitFieldHeight() {
  const int designed = Scale(list_.bounds().height);
  LRESULT field = Send(CB_GETITEMHEIGHT, static_cast<WPARAM>(-1));
  for (int attempt = 0; attempt < 3; ++attempt) {
    RECT rect;
    GetWindowRect(hwnd(), &rect);
    const LONG excess = rect.bottom - rect.top - designed;
    if (excess == 0) break;
    field -= excess;
    Send(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
  }
}

}  // namespace shell
