#pragma once
// The program's icon in the notification area, its popup menu and its balloon notices.

#include <windows.h>

#include <shellapi.h>

#include <string_view>
#include <vector>

namespace shell {

class TrayIcon {
 public:
  static constexpr UINT kCallbackMessage = WM_APP + 1;

  void Add(HWND window, HICON icon, std::u16string_view tip);
  void Remove();
  void ShowNotice(std::u16string_view title, std::u16string_view text);
  // Opens a menu of these captions ("-" for a separator) at a screen point; returns the index of
  // the item picked, or -1.
  int TrackMenu(POINT at, const std::vector<std::u16string_view>& captions);

 private:
  NOTIFYICONDATAW Data(UINT flags) const;

  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  bool added_ = false;
};

}  // namespace shell
