#pragma once
// The real child windows behind the form's controls: created from the design at the screen's
// DPI, kept in step with every property the handlers change, and turning the user's actions
// back into control events.

#include <windows.h>

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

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
  // Tab and Shift+Tab move through the controls in tab order, Enter presses the focused push
  // button, arrow keys move among the option buttons of a group and choose. True when handled.
  bool OnKey(const MSG& message);
  // WM_ACTIVATE: as in a dialog, the control that had the focus when the window was left gets
  // it back when the window is active again. RestoreFocus is false when there is none to give.
  void SaveFocus();
  bool RestoreFocus();

 private:
  HWND CreateChild(forms::Control& control, HWND parent, int id);
  void ApplyFontAndItemHeights(forms::Control& control, HWND window);
  void ApplyInitialState(forms::Control& control, HWND window);
  // The text on one line, in the font at the current DPI.
  SIZE TextSize(const forms::Font& font, std::u16string_view text, HWND window);
  void FitLabelToText(forms::Control& label, HWND window);
  void PlaceControl(forms::Control& control, HWND window);
  void UpdateRadioTabStops(forms::Control& container);
  void KeepCaptionWordsClear();
  // Where the words of an option's caption begin after its blank start, in its container's
  // pixels; none when the caption does not start with blanks.
  std::optional<int> CaptionWordsLeft(forms::Control& option, HWND window);
  bool OnTab(const MSG& message);
  bool OnEnter(const MSG& message);
  bool OnArrow(const MSG& message);
  void ShowKeyboardCues();
  int Scale(int value) const { return MulDiv(value, dpi_, USER_DEFAULT_SCREEN_DPI); }
  forms::Control* Find(HWND window) const;

  HWND top_level_ = nullptr;
  int dpi_ = USER_DEFAULT_SCREEN_DPI;
  FontCache fonts_;
  std::map<forms::Control*, HWND> windows_;
  std::map<HWND, forms::Control*> controls_;
  std::vector<forms::Control*> tab_order_;
  HWND saved_focus_ = nullptr;
  // Labels that took the size of a changed text rather than their designed size.
  std::set<forms::Control*> fitted_labels_;
  // Set while the program writes a text, so the edit's own change notice is not taken for typing.
  bool writing_text_ = false;
};

}  // namespace shell
