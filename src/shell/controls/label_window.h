#pragma once

#include "forms/controls.h"
#include "forms/pixel_layout.h"
#include "shell/controls/control_window.h"

namespace shell {

class LabelWindow : public ControlWindow {
 public:
  LabelWindow(forms::Label& label, ControlHost& host) : ControlWindow(label, host), label_(label) {}
  void Create(const CreateArgs& args) {
    const DWORD alignment = label_.alignment() == forms::Alignment::Right ? SS_RIGHT : SS_LEFT;
    CreateChild(args, {L"STATIC", SS_NOPREFIX | alignment, 0});
  }
  forms::Bounds Bounds() const override {
    return forms::LabelBounds(label_, host().dpi, *host().measure);
  }

 protected:
  // The static repaints its new text itself; moving and erasing it again on every change of the
  // wait's seconds doubled the cost of a run on screen.
  void OnTextChanged() override {
    SetText(label_.text());
    if (MoveIfChanged()) Invalidate();
    ShowAsInView();
  }
  bool PaintsButtonFace() const override { return true; }

 private:
  forms::Label& label_;
};

}  // namespace shell
