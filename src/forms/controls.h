#pragma once
// One class per kind of control. Methods named User... are called by the shell when the user
// acted on the real window; the others are what handlers call.

#include <functional>
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

using Event = std::function<void()>;

// The top-level window; its bounds hold the client size, the shell places it.
class Window : public Control {
 public:
  explicit Window(ControlDesign design)
      : Control(ControlKind::Window, nullptr, std::move(design)) {}
  void SetClientSize(int width, int height);
};

class GroupBox : public Control {
 public:
  GroupBox(Control* parent, ControlDesign design)
      : Control(ControlKind::GroupBox, parent, std::move(design)) {}
};

enum class Alignment { Left, Right };

class Label : public Control {
 public:
  Label(Control* parent, ControlDesign design, Alignment alignment = Alignment::Left)
      : Control(ControlKind::Label, parent, std::move(design)), alignment_(alignment) {}
  Alignment alignment() const { return alignment_; }

 private:
  Alignment alignment_;
};

class Button : public Control {
 public:
  Button(Control* parent, ControlDesign design)
      : Control(ControlKind::Button, parent, std::move(design)) {}
  // A press by the user or by the program; a disabled button ignores it.
  void Click();
  Event OnClick;
};

class Edit : public Control {
 public:
  Edit(Control* parent, ControlDesign design)
      : Control(ControlKind::Edit, parent, std::move(design)) {}
  // Raises OnChange once per actual change, whoever made it.
  void SetText(const std::u16string& text) override;
  void UserChangedText(const std::u16string& text);
  Event OnChange;
};

class ComboBox : public Control {
 public:
  ComboBox(Control* parent, ControlDesign design, std::vector<std::u16string> items)
      : Control(ControlKind::ComboBox, parent, std::move(design)), items_(std::move(items)) {}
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
  ListBox(Control* parent, ControlDesign design)
      : Control(ControlKind::ListBox, parent, std::move(design)) {}
  const std::vector<std::u16string>& items() const { return items_; }
  // The chosen entry, or nothing when no entry is chosen.
  const std::u16string* SelectedItem() const;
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
      : Control(ControlKind::RadioButton, parent, std::move(design)), checked_(checked) {}
  bool checked() const { return checked_; }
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
      : Control(ControlKind::ProgressBar, parent, std::move(design)), maximum_(maximum) {}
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
