#include "main_window_controls.h"

#include "controls.h"
#include "dpi.h"

namespace e2e {

MainWindowControls::MainWindowControls(HWND main_window)
    : key_selector(OnlyControlOfClass(main_window, "ComboBox")),
      game_list(OnlyControlOfClass(main_window, "ListBox")),
      refresh_button(ControlWithText(main_window, "Button", "Listeyi Yenile (refresh)")),
      start_button(ControlWithText(main_window, "Button", "İşlemi Başlat")),
      // Its text changes, its place does not.
      status_line(ControlAt(ControlWithText(main_window, "Button", " Morvek Yandor "), "Static",
                            AtExpectedDpi(8), AtExpectedDpi(259))) {}

}  // namespace e2e
