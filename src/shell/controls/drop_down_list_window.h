#pragma once

#include "forms/controls.h"
#include "shell/controls/control_window.h"

namespace shell {

class DropDownListWindow : public ControlWindow {
 public:
  DropDownListWindow(forms::ComboBox& list, ControlHost& host)
      : ControlWindow(list, host), list_(list) {}
  void Create(const CreateArgs& args);
  void OnCommand(UINT code) override {
    if (code == CBN_SELCHANGE) list_.UserSelected(static_cast<int>(Send(CB_GETCURSEL)));
  }
  void ApplyFont() override;
  forms::Bounds Bounds() const override;
  void Place() override;

 private:
  void FitFieldHeight();

  forms::ComboBox& list_;
};

}  // namespace shell
