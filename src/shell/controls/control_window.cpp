/*
 * Ties one native child window to one form control. CreateChild makes the window from the
 * control's state, stores the owner on the handle and binds itself as the control's peer; from
 * then on PropertyChanged turns each change into a window call or a virtual hook. Placement goes
 * through the last bounds applied, so an unchanged position costs no move. FromHandle leads back
 * from a handle to its owner until Release removes the link.
 */
#include "shell/controls/control_window.h"

#include "forms/pixel_layout.h"
#include "forms/visibility.h"

namespace shell {
namespace {

constexpr wchar_t kOwnerProperty[] = L"MorvekYandor.ControlWindow";

COLORREF TextColor(const forms::Control& control) {
  // Being disabled wins over the chosen colour: a red control turns grey while disabled.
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
  // A window without the property yields null, which is how foreign windows are told apart.
  return static_cast<ControlWindow*>(GetPropW(window, kOwnerProperty));
}

void ControlWindow::Release() { RemovePropW(window_, kOwnerProperty); }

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
  // The owner is attached after creation returns, so FromHandle finds nothing for messages sent
  // while the window is being created.
  SetPropW(window_, kOwnerProperty, this);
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
      // The colour is not stored in the window; repainting makes it ask again, and OnColor reads
      // the new one.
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
  MoveIfChanged();
  ShowAsInView();
}

bool ControlWindow::MoveIfChanged() {
  const forms::Bounds bounds = Bounds();
  if (bounds == placed_) return false;
  Move(bounds);
  // Kept in step with each move, as the next comparison relies on it.
  placed_ = bounds;
  return true;
}

void ControlWindow::ShowAsInView() {
  const bool visible = forms::InView(control_);
  if ((IsWindowVisible(window_) != FALSE) != visible) {
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
  }
}

bool ControlWindow::PaintsButtonFace() const {
  return control_.background() == forms::Background::ButtonFace;
}

std::optional<LRESULT> ControlWindow::OnColor(HDC dc) {
  if (!PaintsButtonFace()) return std::nullopt;
  SetTextColor(dc, TextColor(control_));
  // The colour behind the letters matches the brush, or the text would stand in a differently
  // coloured box.
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  // A system brush belongs to the system, so nobody has to delete it.
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace shell
