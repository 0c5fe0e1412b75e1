#pragma once

#include "forms/controls.h"
#include "shell/controls/control_window.h"

namespace shell {

class EditWindow : public ControlWindow {
 public:
  EditWindow(forms::Edit& edit, ControlHost& host) : ControlWindow(edit, host), edit_(edit) {}
  void Create(const CreateArgs& args) {
    CreateChild(args, {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
  }
  void OnCommand(UINT code) override;
  forms::Bounds Bounds() const override;
  // As in a dialog, an edit reached by Tab has its text marked, ready to be typed over.
  void FocusByKeyboard() override {
    Focus();
    Send(EM_SETSEL, 0, -1);
  }

 protected:
  void OnTextChanged() override;
  void OnSelectionChanged() override;

 private:
  forms::Edit& edit_;
  // Set while the program writes a text, so the edit's own change notice is not taken for typing.
  bool writing_text_ = false;
};

}  // namespace shell
