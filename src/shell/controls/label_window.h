#pragma once

#include <optional>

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
  void Place() override { MoveIfChanged(); }

 protected:
  // The static repaints its new text itself; moving and erasing it again on every change of the
  // wait's seconds doubled the cost of a run on screen.
  void OnTextChanged() override {
    SetText(label_.text());
    if (MoveIfChanged()) Invalidate();
  }
  bool PaintsButtonFace() const override { return true; }

 private:
  bool MoveIfChanged() {
    const forms::Bounds bounds = forms::LabelBounds(label_, host().dpi, *host().measure);
    const bool changed = !placed_ || bounds != *placed_;
    if (changed) Move(bounds);
    placed_ = bounds;
    ShowAsInView();
    return changed;
  }

  forms::Label& label_;
  std::optional<forms::Bounds> placed_;
};

}  // namespace shell
