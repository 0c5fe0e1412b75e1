#include "shell/controls/option_button_window.h"

#include <commctrl.h>

#include "shell/unthemed_under_wine.h"

namespace shell {

void OptionButtonWindow::Create(const CreateArgs& args) {
  CreateChild(args, {L"BUTTON", BS_RADIOBUTTON, 0});
  KeepDesignFontUnderWine(hwnd());
  // The dialog manager's arrow keys on other controls keep to the group this opens.
  if (option_.Group().front() == &option_) SetStyle(Style() | WS_GROUP);
  OnCheckedChanged();
}

// As in a dialog, only the chosen option of a group is a tab stop.
void OptionButtonWindow::OnCheckedChanged() {
  Send(BM_SETCHECK, option_.checked() ? BST_CHECKED : BST_UNCHECKED);
  const LONG_PTR style = Style() & ~static_cast<LONG_PTR>(WS_TABSTOP);
  SetStyle(option_.checked() ? style | WS_TABSTOP : style);
}

std::optional<int> OptionButtonWindow::IdealWidth() const {
  SIZE ideal{0, 0};
  if (Send(BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) == FALSE) return std::nullopt;
  return static_cast<int>(ideal.cx);
}

}  // namespace shell
