#pragma once
// The program's icon at the sizes its window and the tray show it.

#include <windows.h>

#include "shell/tray_icon.h"

namespace shell {

class WindowIcons {
 public:
  explicit WindowIcons(HINSTANCE instance) : instance_(instance) {}
  WindowIcons(const WindowIcons&) = delete;
  WindowIcons& operator=(const WindowIcons&) = delete;
  ~WindowIcons();

  // The window class's icon, at the system's size, shared and never destroyed.
  HICON ForClass() const;
  // The window's icons follow its monitor; the tray icon follows the taskbar, whose small-icon
  // size is the system's. Gives them to the window and the tray; the old icons go only once
  // nothing shows them any more.
  void Load(HWND window, int dpi, TrayIcon& tray);
  HICON tray_icon() const { return tray_; }

 private:
  HINSTANCE instance_;
  HICON large_ = nullptr;
  HICON small_ = nullptr;
  HICON tray_ = nullptr;
};

}  // namespace shell
