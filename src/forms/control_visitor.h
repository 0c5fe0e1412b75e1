#pragma once
// One call per kind of control, so code that treats each kind its own way (a shell creating real
// windows) needs no switch over kinds and no casts.

namespace forms {

class Window;
class GroupBox;
class Label;
class Button;
class Edit;
class ComboBox;
class ListBox;
class RadioButton;
class ProgressBar;

class ControlVisitor {
 public:
  virtual ~ControlVisitor() = default;
  virtual void Visit(Window&) {}
  virtual void Visit(GroupBox& box) = 0;
  virtual void Visit(Label& label) = 0;
  virtual void Visit(Button& button) = 0;
  virtual void Visit(Edit& edit) = 0;
  virtual void Visit(ComboBox& list) = 0;
  virtual void Visit(ListBox& list) = 0;
  virtual void Visit(RadioButton& option) = 0;
  virtual void Visit(ProgressBar& bar) = 0;
};

}  // namespace forms
