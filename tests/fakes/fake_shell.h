#pragma once
// Records what the program asked of its application shell.

#include <string>
#include <vector>

#include "app/shell.h"

namespace fakes {

struct Notice {
  std::u16string title;
  std::u16string text;
  bool operator==(const Notice&) const = default;
};

class FakeShell : public app::Shell {
 public:
  void Restore() override {
    minimised = false;
    ++restores;
  }
  void Minimise() override { minimised = true; }
  void BringForward() override { ++forward_requests; }
  void FlashOnce() override { ++flashes; }
  void Terminate() override { terminated = true; }
  void ShowNotice(std::u16string_view title, std::u16string_view text) override {
    notices.push_back({std::u16string(title), std::u16string(text)});
  }
  void HideTrayIcon() override { tray_icon_visible = false; }

  bool minimised = false;
  bool terminated = false;
  bool tray_icon_visible = true;
  int restores = 0;
  int forward_requests = 0;
  int flashes = 0;
  std::vector<Notice> notices;
};

}  // namespace fakes
