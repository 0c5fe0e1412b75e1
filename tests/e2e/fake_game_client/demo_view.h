#pragma once
// The large window of the demo: the latest keys the client received, readable from afar.

#include <windows.h>

#include <deque>
#include <string>

class DemoView {
 public:
  void Record(WPARAM virtual_key, LPARAM lparam);
  void Paint(HWND window, HDC dc) const;

 private:
  std::deque<std::wstring> lines_;
  unsigned long received_ = 0;
};
