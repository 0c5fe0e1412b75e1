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
  // The static paints its new text itself, over the whole window. So a text that grows gets its
  // room first and one that shrinks is painted before the window lets the rest go: nothing of
  // the parent is left to erase. Under Wine the group box's repaint behind a label that shrank
  // cost more than the whole step of the wait bar, whose seconds change their width.
  void OnTextChanged() override {
    const forms::Bounds bounds = Bounds();
    constexpr UINT kKeepPixels = SWP_NOREDRAW | SWP_NOCOPYBITS;
    if (Covers(bounds, placed())) {
      MoveIfChanged(bounds, kKeepPixels);
      SetText(label_.text());
    } else if (Covers(placed(), bounds)) {
      SetText(label_.text());
      // Where the static only invalidates (Windows), its paint at the old size comes now.
      UpdateWindow(hwnd());
      MoveIfChanged(bounds, kKeepPixels);
    } else {
      SetText(label_.text());
      if (MoveIfChanged(bounds, 0)) Invalidate();
    }
    ShowAsInView();
  }
  bool PaintsButtonFace() const override { return true; }

 private:
  static bool Covers(const forms::Bounds& outer, const forms::Bounds& inner) {
    return outer.left <= inner.left && outer.top <= inner.top &&
           outer.left + outer.width >= inner.left + inner.width &&
           outer.top + outer.height >= inner.top + inner.height;
  }

  forms::Label& label_;
};

}  // namespace shell
