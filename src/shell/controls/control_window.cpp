#include "shell/controls/control_window.h"

#include <unordered_map>

#include "forms/pixel_layout.h"
#include "forms/visibility.h"

namespace shell {
namespace {

// Kept in the process: under Wine a window property is a round trip to the server, and every
// WM_CTLCOLOR* of every paint asks which control a window is.
std::unordered_map<HWND, ControlWindow*>& Owners() {
  static std::unordered_map<HWND, ControlWindow*> owners;
  return owners;
}

COLORREF TextColor(const forms::Control& control) {
  if (!control.enabled()) return GetSysColor(COLOR_GRAYTEXT);
  switch (control.font_color()) {
    case forms::FontColor::Black:
      return RGB(0, 0, 0);
    case forms::FontColor::Red:
      return RGB(255, 0, 0);
    case forms::FontColor::WindowText:
      break;
  }
  return GetSysColor(COLOR_WINDOWTEXT);
}

}  // namespace

ControlWindow* ControlWindow::FromHandle(HWND window) {
  const auto found = Owners().find(window);
  return found != Owners().end() ? found->second : nullptr;
}

void ControlWindow::Release() { Owners().erase(window_); }

void ControlWindow::CreateChild(const CreateArgs& args, const WindowClass& window_class) {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | window_class.style;
  if (!control_.enabled()) style |= WS_DISABLED;
  if (forms::InView(control_)) style |= WS_VISIBLE;
  // Made where it belongs, in one call: few controls need moving once all exist.
  placed_ = Bounds();
  window_ = CreateWindowExW(
      window_class.ex_style, window_class.name, platform::Wide(control_.text()), style,
      placed_.left, placed_.top, placed_.width, placed_.height, args.parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)), GetModuleHandleW(nullptr), nullptr);
  Owners()[window_] = this;
  control_.BindPeer(this);
  ApplyFont();
}

void ControlWindow::PropertyChanged(forms::Control&, forms::Property property) {
  switch (property) {
    case forms::Property::Text:
      OnTextChanged();
      break;
    case forms::Property::Bounds:
      Place();
      break;
    case forms::Property::Enabled:
      Enable(control_.enabled());
      break;
    case forms::Property::FontColor:
      Invalidate();
      break;
    case forms::Property::Items:
      OnItemsChanged();
      break;
    case forms::Property::Checked:
      OnCheckedChanged();
      break;
    case forms::Property::Range:
      OnRangeChanged();
      break;
    case forms::Property::Position:
      OnPositionChanged();
      break;
    case forms::Property::Selection:
      OnSelectionChanged();
      break;
  }
}

void ControlWindow::Place() {
  // A window leaving the view is hidden before it moves, one entering it moves before it
  // shows: under Wine each move of a window costs a round trip to the server for every window
  // shown inside it.
  if (!forms::InView(control_)) ShowAsInView();
  MoveIfChanged();
  ShowAsInView();
}

bool ControlWindow::MoveIfChanged() { return MoveIfChanged(Bounds(), 0); }

bool ControlWindow::MoveIfChanged(const forms::Bounds& bounds, UINT flags) {
  if (bounds == placed_) return false;
  Move(bounds, flags);
  placed_ = bounds;
  return true;
}

void ControlWindow::ShowAsInView() {
  const bool visible = forms::InView(control_);
  if ((IsWindowVisible(window_) != FALSE) != visible) {
    ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
  }
}

bool ControlWindow::PaintsButtonFace() const {
  return control_.background() == forms::Background::ButtonFace;
}

std::optional<LRESULT> ControlWindow::OnColor(HDC dc) {
  if (!PaintsButtonFace()) return std::nullopt;
  SetTextColor(dc, TextColor(control_));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace shell
