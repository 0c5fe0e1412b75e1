#include "shell/controls/edit_window.h"

#include <string>

#include "forms/pixel_layout.h"

namespace shell {

void EditWindow::OnTextChanged() {
  writing_text_ = true;
  SetText(edit_.text());
  writing_text_ = false;
}

void EditWindow::OnSelectionChanged() {
  if (edit_.whole_text_selected()) Send(EM_SETSEL, 0, -1);
}

void EditWindow::OnCommand(UINT code) {
  if (code != EN_CHANGE || writing_text_) return;
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd())) + 1, L'\0');
  const int length = GetWindowTextW(hwnd(), text.data(), static_cast<int>(text.size()));
  edit_.UserChangedText(
      platform::FromWide(text.data(), static_cast<std::size_t>(length > 0 ? length : 0)));
}

forms::Bounds EditWindow::Bounds() const {
  return forms::EditBounds(edit_, host().dpi, *host().measure);
}

}  // namespace shell
