/*
 * Builds a native window for each control of a form and keeps them all at the current DPI. Create
 * walks the controls, and each Accept leads to the Visit for its kind, where Add makes, stores and
 * indexes the window. The windows share one host with the top-level handle, DPI and fonts, so a
 * new DPI is written there before anything is measured again. Create has to come first, since it
 * fills the host and the lookups.
 */
#include "shell/controls/child_windows.h"

#include "shell/controls/button_window.h"
#include "shell/controls/drop_down_list_window.h"
#include "shell/controls/edit_window.h"
#include "shell/controls/group_box_window.h"
#include "shell/controls/label_window.h"
#include "shell/controls/list_box_window.h"
#include "shell/controls/progress_bar_window.h"

namespace shell {
namespace {

constexpr int kFirstControlId = 100;

}  // namespace

void ChildWindows::Create(forms::Window& form, HWND top_level) {
  form_ = &form;
  host_.top_level = top_level;
  host_.dpi = static_cast<int>(GetDpiForWindow(top_level));
  host_.measure = this;
  next_id_ = kFirstControlId;
  for (forms::Control* control : form.descendants()) control->Accept(*this);
  // Placed once all exist: an edit keeps clear of an option created after it.
  for (const auto& window : windows_) window->Place();
}

template <typename Window, typename Control>
Window& ChildWindows::Add(Control& control) {
  auto window = std::make_unique<Window>(control, host_);
  Window& added = *window;
  const forms::Control* container = control.parent();
  // A nested control needs its container's window as parent, so containers must be added before
  // their contents; at() throws when one is missing.
  HWND parent = container == form_ ? host_.top_level : windows_by_control_.at(container)->hwnd();
  // Ids count up in creation order: 100 for the first control, 101 for the second.
  window->Create({parent, next_id_++});
  windows_by_control_[&control] = window.get();
  windows_.push_back(std::move(window));
  return added;
}

void ChildWindows::Visit(forms::GroupBox& box) { Add<GroupBoxWindow>(box); }
void ChildWindows::Visit(forms::Label& label) { Add<LabelWindow>(label); }
void ChildWindows::Visit(forms::Button& button) { Add<ButtonWindow>(button); }
void ChildWindows::Visit(forms::Edit& edit) { Add<EditWindow>(edit); }
void ChildWindows::Visit(forms::ComboBox& list) { Add<DropDownListWindow>(list); }
void ChildWindows::Visit(forms::ListBox& list) { Add<ListBoxWindow>(list); }
void ChildWindows::Visit(forms::ProgressBar& bar) { Add<ProgressBarWindow>(bar); }
void ChildWindows::Visit(forms::RadioButton& option) {
  options_[&option] = &Add<OptionButtonWindow>(option);
}

void ChildWindows::SetDpi(int dpi) {
  host_.dpi = dpi;
  // All fonts change before any window is placed, because one window's place can depend on the
  // width of another's text.
  for (const auto& window : windows_) window->ApplyFont();
  for (const auto& window : windows_) window->Place();
}

void ChildWindows::PlaceChildrenOf(const forms::Control& container) {
  for (const auto& window : windows_) {
    if (window->control().parent() == &container) window->Place();
  }
}

forms::Control* ChildWindows::ControlOf(HWND window) const {
  const ControlWindow* owner = ControlWindow::FromHandle(window);
  return owner != nullptr ? &owner->control() : nullptr;
}

void ChildWindows::Release() {
  for (const auto& window : windows_) window->Release();
}

forms::PixelSize ChildWindows::TextSize(const forms::Font& font, std::u16string_view text) {
  HDC dc = GetDC(host_.top_level);
  HGDIOBJ previous = SelectObject(dc, host_.fonts.Get(font, host_.dpi));
  RECT rect{0, 0, 0, 0};
  // With its length given, the text need not end in a zero.
  DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &rect,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  // The device context gets its earlier font back before it is released, so the cached font is not
  // left selected in it.
  SelectObject(dc, previous);
  ReleaseDC(host_.top_level, dc);
  return {static_cast<int>(rect.right), static_cast<int>(rect.bottom)};
}

int ChildWindows::DesignTextWidth(const forms::Font& font, std::u16string_view text) {
  constexpr int kDesignDpi = 96;
  const int width = TextSize(font, text).width;
  // Adding dpi - 1 rounds the division up: 100 pixels at 144 DPI give (9600 + 143) / 144 = 67,
  // where plain division would give 66.
  return (width * kDesignDpi + host_.dpi - 1) / host_.dpi;
}

std::optional<int> ChildWindows::OptionWidth(const forms::RadioButton& option) {
  const auto found = options_.find(&option);
  // Only options that went through Visit are listed; for others the caller gets no width.
  if (found == options_.end()) return std::nullopt;
  return found->second->IdealWidth();
}

}  // namespace shell
