#pragma once
// The control windows of the main window, one per control of the form, created from its design
// in design order (containers before what they contain).

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "forms/control_visitor.h"
#include "forms/controls.h"
#include "forms/text_measure.h"
#include "shell/controls/control_window.h"
#include "shell/controls/option_button_window.h"

namespace shell {

class ChildWindows : private forms::ControlVisitor, private forms::TextMeasure {
 public:
  void Create(forms::Window& form, HWND top_level);
  // WM_DPICHANGED: every font, position and size again, at the new DPI.
  void SetDpi(int dpi);
  int dpi() const { return host_.dpi; }
  // Whatever left or entered a container that changed its size follows it.
  void PlaceChildrenOf(const forms::Control& container);
  // The control behind a window, or null when the window is none of them.
  forms::Control* ControlOf(HWND window) const;
  void FocusByKeyboard(forms::Control& control) {
    windows_by_control_.at(&control)->FocusByKeyboard();
  }
  void Focus(forms::Control& control) { windows_by_control_.at(&control)->Focus(); }
  // The text's width in the font at 96 DPI, measured at the screen's DPI and rounded up.
  int DesignTextWidth(const forms::Font& font, std::u16string_view text);
  // WM_DESTROY of the main window, before its children go.
  void Release();

 private:
  template <typename Window, typename Control>
  Window& Add(Control& control);

  void Visit(forms::GroupBox& box) override;
  void Visit(forms::Label& label) override;
  void Visit(forms::Button& button) override;
  void Visit(forms::Edit& edit) override;
  void Visit(forms::ComboBox& list) override;
  void Visit(forms::ListBox& list) override;
  void Visit(forms::RadioButton& option) override;
  void Visit(forms::ProgressBar& bar) override;

  forms::PixelSize TextSize(const forms::Font& font, std::u16string_view text) override;
  std::optional<int> OptionWidth(const forms::RadioButton& option) override;

  forms::Window* form_ = nullptr;
  ControlHost host_;
  int next_id_ = 0;
  std::vector<std::unique_ptr<ControlWindow>> windows_;
  std::map<const forms::Control*, ControlWindow*> windows_by_control_;
  std::map<const forms::RadioButton*, OptionButtonWindow*> options_;
};

}  // namespace shell
