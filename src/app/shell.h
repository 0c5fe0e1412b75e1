#pragma once
// What the program asks of the application it runs in: the main window's state, the tray
// icon's notices, the end of the process.

#include <string_view>

namespace app {

class Shell {
 public:
  virtual ~Shell() = default;
  // Back from the tray to a normal window.
  virtual void Restore() = 0;
  // Down to the tray, leaving no taskbar button.
  virtual void Minimise() = 0;
  virtual void BringForward() = 0;
  virtual void FlashOnce() = 0;
  virtual void Terminate() = 0;
  // Title and text are already cut to what the tray can show.
  virtual void ShowNotice(std::u16string_view title, std::u16string_view text) = 0;
  virtual void HideTrayIcon() = 0;
};

}  // namespace app
