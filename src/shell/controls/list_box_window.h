#pragma once

#include "forms/controls.h"
#include "shell/controls/control_window.h"

namespace shell {

class ListBoxWindow : public ControlWindow {
 public:
  ListBoxWindow(forms::ListBox& list, ControlHost& host) : ControlWindow(list, host), list_(list) {}
  void Create(const CreateArgs& args) {
    CreateChild(args, {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                       WS_EX_CLIENTEDGE});
    OnItemsChanged();
  }
  void OnCommand(UINT code) override {
    if (code == LBN_SELCHANGE) list_.UserSelected(static_cast<int>(Send(LB_GETCURSEL)));
  }
  void ApplyFont() override {
    ControlWindow::ApplyFont();
    if (list_.item_height() > 0) Send(LB_SETITEMHEIGHT, 0, Scale(list_.item_height()));
  }

 protected:
  void OnItemsChanged() override;

 private:
  forms::ListBox& list_;
};

}  // namespace shell
