#pragma once
// The controls of the program's main window that tests act on, found as a user finds them: by
// kind, caption and place.

#include <windows.h>

namespace e2e {

struct MainWindowControls {
  explicit MainWindowControls(HWND main_window);

  HWND key_selector;    // ComboBox1
  HWND game_list;       // ListBox1
  HWND refresh_button;  // Button2
  HWND start_button;    // Button1
  HWND status_line;     // Label9
};

}  // namespace e2e
