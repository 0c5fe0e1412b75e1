#pragma once
// What the program asks of the application it runs in: the main window's state, the tray
// icon's notices, the end of the process.

#include <functional>
#include <string_view>

#include "forms/control.h"

namespace app {

class Shell {
 public:
  virtual ~Shell() = default;
  // Back on screen from the tray or the taskbar.
  virtual void Restore() = 0;
  // As the title-bar button does; the window reports it back through FormMinimised.
  virtual void Minimise() = 0;
  // Off screen and off the taskbar, leaving only the tray icon.
  virtual void HideInTray() = 0;
  // Minimised on the taskbar, without taking the focus.
  virtual void ShowOnTaskbar() = 0;
  virtual void BringForward() = 0;
  virtual void FlashOnce() = 0;
  // Ends the program as closing its window does.
  virtual void Terminate() = 0;
  // Whether the icon is in the tray now: adding it fails without a tray, or with a busy shell.
  virtual bool TrayIconShown() = 0;
  // Title and text are already cut to what the tray can show.
  virtual void ShowNotice(std::u16string_view title, std::u16string_view text) = 0;
  // Already cut to what the tray can show.
  virtual void SetTrayTip(std::u16string_view tip) = 0;
  // Runs the work once the event being handled has returned, before the loop waits again, in
  // the order asked: what it costs falls after whatever the handler set going.
  virtual void RunRightAfter(std::function<void()> work) = 0;
  // How wide the text comes out in the font, in pixels at 96 DPI: the units of the design.
  virtual int DesignTextWidth(const forms::Font& font, std::u16string_view text) = 0;
};

}  // namespace app
