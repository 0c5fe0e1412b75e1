#pragma once
// The real child windows behind the form's controls: created from the design at the screen's
// DPI, kept in step with every property the handlers change, and turning the user's actions
// back into control events.

#include <windows.h>

#include <map>
#include <optional>
#include <set>

#include "forms/control.h"
#include "shell/font_cache.h"

namespace shell {

class ControlWindows : public forms::ControlPeer {
 public:
  // Creates a child window for every control of the form inside the given top-level window.
  void Create(forms::Control& form, HWND top_level);
  void PropertyChanged(forms::Control& control, forms::Property property) override;
  // WM_DPICHANGED: every position, size and font again, at the new DPI.
  void SetDpi(int dpi);

  // WM_COMMAND from a control; true when it was one of ours.
  bool OnCommand(HWND control_window, UINT code);
  // WM_CTLCOLOR*: the brush for the control's background, with its text colour set.
  std::optional<LRESULT> OnColor(HDC dc, HWND control_window);
  // Arrow keys move among the option buttons of a group and choose; true when handled.
  bool OnKey(const MSG& message);

 private:
  HWND CreateChild(forms::Control& control, HWND parent, int id);
  void ApplyFontAndItemHeights(forms::Control& control, HWND window);
  void ApplyInitialState(forms::Control& control, HWND window);
  void FitLabelToText(forms::Control& label, HWND window);
  void PlaceControl(forms::Control& control, HWND window);
  void UpdateRadioTabStops(forms::Control& container);
  int Scale(int value) const { return MulDiv(value, dpi_, USER_DEFAULT_SCREEN_DPI); }
  forms::Control* Find(HWND window) const;

  HWND top_level_ = nullptr;
  int dpi_ = USER_DEFAULT_SCREEN_DPI;
  FontCache fonts_;
  std::map<forms::Control*, HWND> windows_;
  std::map<HWND, forms::Control*> controls_;
  // Labels that took the size of a changed text rather than their designed size.
  std::set<forms::Control*> fitted_labels_;
  // Set while the program writes a text, so the edit's own change notice is not taken for typing.
  bool writing_text_ = false;
};

}  // namespace shell
