#pragma once
// What both floors add to the bare window, as the program sets it up: Common Controls loaded
// (the manifest alone does not load them) and a tray icon added before the window shows.

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace bench {

// The classes the program asks of Common Controls.
void LoadCommonControls();

// The icon is in the tray for as long as this object lives.
class TrayIcon {
 public:
  TrayIcon(HWND window, const wchar_t* tip);
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  bool added() const { return added_; }

 private:
  NOTIFYICONDATAW icon_{};
  bool added_ = false;
};

}  // namespace bench
