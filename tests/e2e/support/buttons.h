#pragma once
// Pressing buttons and reading option buttons.

#include <windows.h>

namespace e2e {

// BM_CLICK returns after the program's handler ran. Under Wine it clicks even a disabled
// button, so a test that means a user's click checks IsEnabled first.
void Click(HWND button);
bool IsChecked(HWND button);

}  // namespace e2e
