/*
 * Puts a system push button behind a form's button and passes its click notification on as a click
 * of the control.
 */
#pragma once

#include "forms/controls.h"
#include "shell/controls/control_window.h"
#include "shell/unthemed_under_wine.h"

namespace shell {

class ButtonWindow : public ControlWindow {
 public:
  ButtonWindow(forms::Button& button, ControlHost& host)
      : ControlWindow(button, host), button_(button) {}
  void Create(const CreateArgs& args) {
    // These styles are added to the child styles CreateChild supplies.
    CreateChild(args, {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0});
    KeepDesignFontUnderWine(hwnd());
  }
  void OnCommand(UINT code) override {
    if (code == BN_CLICKED) button_.Click();
  }

 private:
  forms::Button& button_;
};

}  // namespace shell
