#include "forms/controls.h"

#include <algorithm>

namespace forms {

void Window::SetClientSize(int width, int height) {
  SetWidth(width);
  SetHeight(height);
}

void Label::SetText(const std::u16string& text) {
  if (text == this->text()) return;
  fits_text_ = true;
  Control::SetText(text);
}

void Button::Click() {
  if (enabled() && OnClick) OnClick();
}

void Edit::SetText(const std::u16string& text) {
  if (text == this->text()) return;
  whole_text_selected_ = false;
  Control::SetText(text);
  if (OnChange) OnChange();
}

void Edit::UserChangedText(const std::u16string& text) {
  whole_text_selected_ = false;
  StoreText(text);
  if (OnChange) OnChange();
}

void Edit::SelectAll() {
  whole_text_selected_ = true;
  Changed(Property::Selection);
}

void ComboBox::UserSelected(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  item_index_ = index;
  if (OnChange) OnChange();
}

const std::u16string* ListBox::SelectedItem() const {
  if (item_index_ < 0 || item_index_ >= static_cast<int>(items_.size())) return nullptr;
  return &items_[static_cast<std::size_t>(item_index_)];
}

void ListBox::Clear() {
  items_.clear();
  item_index_ = -1;
  Changed(Property::Items);
}

void ListBox::AddRange(const std::vector<std::u16string>& items) {
  if (items.empty()) return;
  items_.insert(items_.end(), items.begin(), items.end());
  Changed(Property::Items);
}

void ListBox::UserSelected(int index) {
  item_index_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  if (OnClick) OnClick();
}

std::vector<RadioButton*> RadioButton::Group() const {
  std::vector<RadioButton*> group;
  for (Control* control : root().descendants()) {
    auto* option = dynamic_cast<RadioButton*>(control);
    if (option != nullptr && option->parent() == parent()) group.push_back(option);
  }
  return group;
}

void RadioButton::UserClicked() {
  if (checked_ || !enabled()) return;
  for (RadioButton* option : Group()) option->SetChecked(false);
  SetChecked(true);
  if (OnClick) OnClick();
}

void RadioButton::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Changed(Property::Checked);
}

void ProgressBar::SetMaximum(int maximum) {
  if (maximum_ == maximum) return;
  maximum_ = maximum;
  Changed(Property::Range);
  SetPosition(position_);
}

void ProgressBar::SetPosition(int position) {
  position = std::clamp(position, 0, std::max(maximum_, 0));
  if (position_ == position) return;
  position_ = position;
  Changed(Property::Position);
}

}  // namespace forms
