#pragma once
// One call per kind of control, so the shell, which makes a real window of its own kind for
// each control, needs no switch over kinds. (The rules of forms that only ask whether a control
// is an option or a button ask it with a cast.) The top-level window is made by the shell itself
// and is never visited.

namespace forms {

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
