#include "buttons.h"

#include "messages.h"

namespace e2e {

void Click(HWND button) { Send(button, BM_CLICK); }

bool IsChecked(HWND button) { return Send(button, BM_GETCHECK) == BST_CHECKED; }

}  // namespace e2e
