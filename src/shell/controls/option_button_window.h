#pragma once

#include <optional>

#include "forms/controls.h"
#include "shell/controls/control_window.h"

namespace shell {

class OptionButtonWindow : public ControlWindow {
 public:
  OptionButtonWindow(forms::RadioButton& option, ControlHost& host)
      : ControlWindow(option, host), option_(option) {}
  void Create(const CreateArgs& args);
  void OnCommand(UINT code) override {
    if (code == BN_CLICKED) option_.UserClicked();
  }
  // The system's own measure of the button: its check mark, the space after it and the text.
  std::optional<int> IdealWidth() const;

 protected:
  void OnCheckedChanged() override;
  bool PaintsButtonFace() const override { return true; }

 private:
  forms::RadioButton& option_;
};

}  // namespace shell
