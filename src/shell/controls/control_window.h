#pragma once
// The base of the control windows: one child window behind one of the form's controls. It
// keeps the window in step with the control's properties and hands the window's notifications
// back to it; each kind answers its own through the virtual calls.

#include <windows.h>

#include <optional>
#include <string>

#include "forms/control.h"
#include "forms/geometry.h"
#include "forms/pixel_layout.h"
#include "forms/text_measure.h"
#include "platform/win32/wide_text.h"
#include "shell/font_cache.h"

namespace shell {

// What every control window shares with the others.
struct ControlHost {
  HWND top_level = nullptr;
  int dpi = USER_DEFAULT_SCREEN_DPI;
  FontCache fonts;
  forms::TextMeasure* measure = nullptr;
};

struct CreateArgs {
  HWND parent = nullptr;
  int id = 0;
};

class ControlWindow : public forms::ControlPeer {
 public:
  ControlWindow(forms::Control& control, ControlHost& host) : control_(control), host_(host) {}
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  // The control window that owns this window handle; null for any other window.
  static ControlWindow* FromHandle(HWND window);
  // Forgets the window before it goes, as a window's properties must be removed.
  void Release();

  HWND hwnd() const { return window_; }
  forms::Control& control() const { return control_; }

  void PropertyChanged(forms::Control& control, forms::Property property) override;
  // A notification the window sent its parent (WM_COMMAND).
  virtual void OnCommand(UINT) {}
  // WM_CTLCOLOR*: the brush for the background, with the text colour set; none to leave the
  // system's.
  std::optional<LRESULT> OnColor(HDC dc);
  // The font (and whatever depends on it) at the host's current DPI.
  virtual void ApplyFont() { SetFont(host_.fonts.Get(control_.font(), host_.dpi)); }
  // Where the control's design puts the window at the host's DPI.
  virtual forms::Bounds Bounds() const { return forms::ScaledBounds(control_, host_.dpi); }
  // The window there, shown while in view.
  virtual void Place();
  // The focus given by Tab or an arrow key.
  virtual void FocusByKeyboard() { Focus(); }

  // Thin calls on the window.
  LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const {
    return SendMessageW(window_, message, wparam, lparam);
  }
  void SetText(const std::u16string& text) { SetWindowTextW(window_, platform::Wide(text)); }
  void Enable(bool enabled) { EnableWindow(window_, enabled ? TRUE : FALSE); }
  void Focus() { SetFocus(window_); }
  void Invalidate() { InvalidateRect(window_, nullptr, TRUE); }
  void SetFont(HFONT font) { Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }
  void Move(const forms::Bounds& b) {
    SetWindowPos(window_, nullptr, b.left, b.top, b.width, b.height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  LONG_PTR Style() const { return GetWindowLongPtrW(window_, GWL_STYLE); }
  void SetStyle(LONG_PTR style) { SetWindowLongPtrW(window_, GWL_STYLE, style); }

 protected:
  struct WindowClass {
    const wchar_t* name;
    DWORD style;
    DWORD ex_style;
  };
  // Every kind's Create comes here: the window with the design's text and state, bound to the
  // control.
  void CreateChild(const CreateArgs& args, const WindowClass& window_class);
  // Shown while in view, hidden while out of it.
  void ShowAsInView();
  // Moves the window to Bounds() unless it stands there already; true when it moved. Under
  // Wine every move is a round trip to the server, and most controls never move at all.
  bool MoveIfChanged();
  int Scale(int value) const { return forms::ScaleToDpi(value, host_.dpi); }
  ControlHost& host() const { return host_; }

  virtual void OnTextChanged() { SetText(control_.text()); }
  virtual void OnItemsChanged() {}
  virtual void OnCheckedChanged() {}
  virtual void OnRangeChanged() {}
  virtual void OnPositionChanged() {}
  virtual void OnSelectionChanged() {}
  // Whether the control paints its background in the button face colour.
  virtual bool PaintsButtonFace() const;

 private:
  forms::Control& control_;
  ControlHost& host_;
  HWND window_ = nullptr;
  forms::Bounds placed_;
};

}  // namespace shell
