#pragma once
// One class per kind of control. Methods named User... are called by the shell when the user
// acted on the real window; the others are what handlers call.

#include <functional>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/control_visitor.h"

namespace forms {

using Event = std::function<void()>;

// The top-level window; its bounds hold the client size, the shell places it.
class Window : public Control {
 public:
  explicit Window(ControlDesign design) : Control(nullptr, std::move(design)) {}
  void Accept(ControlVisitor&) override {}
  void SetClientSize(int width, int height);
};

class GroupBox : public Control {
 public:
  GroupBox(Control* parent, ControlDesign design) : Control(parent, std::move(design)) {}
  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }
};

enum class Alignment { Left, Right };

class Label : public Control {
 public:
  Label(Control* parent, ControlDesign design, Alignment alignment = Alignment::Left)
      : Control(parent, std::move(design)), alignment_(alignment) {}
  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }
  Alignment alignment() const { return alignment_; }
  // Once the program has changed its text, a label takes the size of that text rather than its
  // designed size.
  bool fits_text() const { return fits_text_; }
  void SetText(const std::u16string& text) override;

 private:
  Alignment alignment_;
  bool fits_text_ = false;
};

class Button : public Control {
 public:
  Button(Control* parent, ControlDesign design) : Control(parent, std::move(design)) {}
  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }
  bool TakesFocus() const override { return true; }
  // A press by the user or by the program; a disabled button ignores it.
  void Click();
  Event OnClick;
};

class Edit : public Control {
 public:
  Edit(Control* parent, ControlDesign design) : Control(parent, std::move(design)) {}
  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }
  bool TakesFocus() const override { return true; }
  // Raises OnChange once per actual change, whoever made it.
  void SetText(const std::u16string& text) override;
  void UserChangedText(const std::u16string& text);
  // Marks the whole text, so that what the user types next replaces it.
  void SelectAll();
  // Whether the program marked the whole text since the text last changed.
  bool whole_text_selected() const { return whole_text_selected_; }
  Event OnChange;

 private:
  bool whole_text_selected_ = false;
};

class ComboBox : public Control {
 public:
  ComboBox(Control* parent, ControlDesign design, std::vector<std::u16string> items)
      : Control(parent, std::move(design)), items_(std::move(items)) {}
  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }
  bool TakesFocus() const override { return true; }
  const std::vector<std::u16string>& items() const { return items_; }
  int item_index() const { return item_index_; }
  void UserSelected(int index);
  Event OnChange;

 private:
  std::vector<std::u16string> items_;
  int item_index_ = -1;
};

class ListBox : public Control {
 public:
  ListBox(Control* parent, ControlDesign design) : Control(parent, std::move(design)) {}
  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }
  bool TakesFocus() const override { return true; }
  const std::vector<std::u16string>& items() const { return items_; }
  // The chosen entry, or nothing when no entry is chosen.
  const std::u16string* SelectedItem() const;
  // The chosen entry's row, -1 for none.
  int item_index() const { return SelectedItem() != nullptr ? item_index_ : -1; }
  void Clear();
  void AddRange(const std::vector<std::u16string>& items);
  void UserSelected(int index);
  Event OnClick;

 private:
  std::vector<std::u16string> items_;
  int item_index_ = -1;
};

// Option buttons with the same parent form one group: choosing one clears the others.
class RadioButton : public Control {
 public:
  RadioButton(Control* parent, ControlDesign design, bool checked = false)
      : Control(parent, std::move(design)), checked_(checked) {}
  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }
  bool TakesFocus() const override { return true; }
  bool checked() const { return checked_; }
  // The options of this one's group, in design order, which is their order on screen.
  std::vector<RadioButton*> Group() const;
  // OnClick is raised only when the option becomes the chosen one.
  void UserClicked();
  Event OnClick;

 private:
  void SetChecked(bool checked);
  bool checked_;
};

class ProgressBar : public Control {
 public:
  ProgressBar(Control* parent, ControlDesign design, int maximum)
      : Control(parent, std::move(design)), maximum_(maximum) {}
  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }
  int maximum() const { return maximum_; }
  int position() const { return position_; }
  void SetMaximum(int maximum);
  // Never shows a position outside 0 to the maximum.
  void SetPosition(int position);

 private:
  int maximum_;
  int position_ = 0;
};

}  // namespace forms
