#pragma once

#include <commctrl.h>

#include "forms/controls.h"
#include "shell/controls/control_window.h"

namespace shell {

class ProgressBarWindow : public ControlWindow {
 public:
  ProgressBarWindow(forms::ProgressBar& bar, ControlHost& host)
      : ControlWindow(bar, host), bar_(bar) {}
  void Create(const CreateArgs& args) {
    CreateChild(args, {PROGRESS_CLASSW, PBS_SMOOTH, 0});
    OnRangeChanged();
    OnPositionChanged();
  }

 protected:
  void OnRangeChanged() override { Send(PBM_SETRANGE32, 0, bar_.maximum()); }
  void OnPositionChanged() override { Send(PBM_SETPOS, static_cast<WPARAM>(bar_.position())); }

 private:
  forms::ProgressBar& bar_;
};

}  // namespace shell
