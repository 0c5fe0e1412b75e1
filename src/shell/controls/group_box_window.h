#pragma once

#include "forms/controls.h"
#include "shell/controls/control_window.h"

namespace shell {

class GroupBoxWindow : public ControlWindow {
 public:
  GroupBoxWindow(forms::GroupBox& box, ControlHost& host) : ControlWindow(box, host) {}
  void Create(const CreateArgs& args);

 protected:
  bool PaintsButtonFace() const override { return true; }
};

}  // namespace shell
