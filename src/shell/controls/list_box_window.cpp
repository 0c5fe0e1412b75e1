#include "shell/controls/list_box_window.h"

#include <string>

namespace shell {

// Filled without a redraw per item: the list shows once, complete.
void ListBoxWindow::OnItemsChanged() {
  Send(WM_SETREDRAW, FALSE);
  Send(LB_RESETCONTENT);
  for (const std::u16string& item : list_.items()) {
    Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::Wide(item)));
  }
  Send(WM_SETREDRAW, TRUE);
  Invalidate();
}

}  // namespace shell
