#pragma once
// The program's icon in the notification area, its popup menu and its balloon notices.

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <string_view>
#include <vector>

namespace shell {

class TrayIcon {
 public:
  static constexpr UINT kCallbackMessage = WM_APP + 1;

  // False when the shell did not take it: there is no tray, or the shell is busy.
  bool Add(HWND window, HICON icon, std::u16string_view tip);
  // As Add, whether or not the shell still has the icon: after it announced a new taskbar the
  // icon may be gone with the old one, or still there when the announcement came for a display
  // change.
  bool Recreate();
  void Remove();
  bool shown() const { return added_; }
  // In place, so the icon keeps its place in the tray and any balloon on show.
  void SetIcon(HICON icon);
  void SetTip(std::u16string_view tip);
  void ShowNotice(std::u16string_view title, std::u16string_view text);
  // Opens a menu of these captions ("-" for a separator) at a screen point; returns the index of
  // the item picked, or -1.
  int TrackMenu(POINT at, const std::vector<std::u16string_view>& captions);

 private:
  NOTIFYICONDATAW Data(UINT flags) const;
  NOTIFYICONDATAW FullData() const;

  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  std::u16string tip_;
  bool added_ = false;
};

}  // namespace shell
