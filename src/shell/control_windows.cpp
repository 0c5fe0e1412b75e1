#include "shell/control_windows.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "platform/win32/wide_text.h"
#include "shell/overlap.h"
#include "shell/tab_order.h"
#include "shell/unthemed_under_wine.h"

namespace shell {
namespace {

using forms::ControlKind;

// A drop-down list's window height includes its open list.
constexpr int kComboListHeight = 200;
constexpr int kFirstControlId = 100;
// Between an edit on an option's caption and the caption's words, in design pixels.
constexpr int kGapBeforeWords = 2;

struct WindowKind {
  const wchar_t* class_name;
  DWORD style;
  DWORD ex_style;
};

WindowKind KindOf(const forms::Control& control) {
  switch (control.kind()) {
    case ControlKind::GroupBox:
      return {L"BUTTON", BS_GROUPBOX, WS_EX_CONTROLPARENT};
    case ControlKind::Label: {
      const auto& label = static_cast<const forms::Label&>(control);
      const DWORD alignment = label.alignment() == forms::Alignment::Right ? SS_RIGHT : SS_LEFT;
      return {L"STATIC", SS_NOPREFIX | alignment, 0};
    }
    case ControlKind::Button:
      return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case ControlKind::Edit:
      return {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::ComboBox:
      return {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    case ControlKind::ListBox:
      return {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case ControlKind::RadioButton:
      return {L"BUTTON", BS_RADIOBUTTON, 0};
    case ControlKind::ProgressBar:
      return {PROGRESS_CLASSW, PBS_SMOOTH, 0};
    case ControlKind::Window:
      break;
  }
  return {L"STATIC", 0, 0};
}

// Group boxes are plain buttons and keep their children's notifications to themselves; hand
// them on to the main window, where the controls are served.
LRESULT CALLBACK ForwardToTopLevel(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR, DWORD_PTR top_level) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      return SendMessageW(reinterpret_cast<HWND>(top_level), message, wparam, lparam);
    case WM_ERASEBKGND: {
      // The group box draws only its frame; its inside would stay unpainted.
      RECT rect;
      GetClientRect(window, &rect);
      FillRect(reinterpret_cast<HDC>(wparam), &rect, GetSysColorBrush(COLOR_BTNFACE));
      return 1;
    }
    default:
      return DefSubclassProc(window, message, wparam, lparam);
  }
}

std::u16string WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  return platform::FromWide(text.data(), static_cast<std::size_t>(length > 0 ? length : 0));
}

void FillList(const forms::ListBox& list, HWND window) {
  SendMessageW(window, WM_SETREDRAW, FALSE, 0);
  SendMessageW(window, LB_RESETCONTENT, 0, 0);
  for (const std::u16string& item : list.items()) {
    SendMessageW(window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::Wide(item)));
  }
  SendMessageW(window, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(window, nullptr, TRUE);
}

void ShowCheck(const forms::Control& radio, HWND window) {
  const bool checked = static_cast<const forms::RadioButton&>(radio).checked();
  SendMessageW(window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

COLORREF TextColor(forms::FontColor color) {
  switch (color) {
    case forms::FontColor::Black:
      return RGB(0, 0, 0);
    case forms::FontColor::Red:
      return RGB(255, 0, 0);
    case forms::FontColor::WindowText:
      break;
  }
  return GetSysColor(COLOR_WINDOWTEXT);
}

// A control placed wholly outside its container, as the group not in use is, is also hidden:
// out of view must mean out of reach of the keyboard too.
bool InsideContainer(const forms::Control& control) {
  const forms::Control* container = control.parent();
  if (container == nullptr) return true;
  return control.bounds().left < container->bounds().width &&
         control.bounds().top < container->bounds().height;
}

// A minimised window keeps apart the size it comes back with: resizing it changes only its
// minimised form, and the restored window would show the old layout around the new controls.
void ResizeTopLevel(HWND window, int width, int height) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  if (IsIconic(window) == FALSE || GetWindowPlacement(window, &placement) == FALSE) {
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  RECT& normal = placement.rcNormalPosition;
  normal.right = normal.left + width;
  normal.bottom = normal.top + height;
  // As it is now: a window hidden in the tray stays hidden, one on the taskbar stays there.
  placement.showCmd = IsWindowVisible(window) != FALSE ? SW_SHOWMINNOACTIVE : SW_HIDE;
  SetWindowPlacement(window, &placement);
}

}  // namespace

void ControlWindows::Create(forms::Control& form, HWND top_level) {
  top_level_ = top_level;
  dpi_ = static_cast<int>(GetDpiForWindow(top_level));
  windows_[&form] = top_level;
  controls_[top_level] = &form;
  PlaceControl(form, top_level);
  form.BindPeer(this);
  int id = kFirstControlId;
  for (forms::Control* control : form.descendants()) {
    HWND window = CreateChild(*control, windows_.at(control->parent()), id++);
    windows_[control] = window;
    controls_[window] = control;
    ApplyInitialState(*control, window);
    if (control->kind() == ControlKind::GroupBox || control->kind() == ControlKind::Button ||
        control->kind() == ControlKind::RadioButton) {
      KeepDesignFontUnderWine(window);
    }
    control->BindPeer(this);
  }
  for (forms::Control* control : form.descendants()) {
    if (control->kind() == ControlKind::GroupBox) UpdateRadioTabStops(*control);
  }
  tab_order_ = TabOrder(form);
  KeepCaptionWordsClear();
}

HWND ControlWindows::CreateChild(forms::Control& control, HWND parent, int id) {
  const WindowKind kind = KindOf(control);
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.style;
  if (!control.enabled()) style |= WS_DISABLED;
  if (InsideContainer(control)) style |= WS_VISIBLE;
  HWND window = CreateWindowExW(
      kind.ex_style, kind.class_name, platform::Wide(control.text()), style, 0, 0, 0, 0, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (control.kind() == ControlKind::GroupBox) {
    SetWindowSubclass(window, ForwardToTopLevel, 1, reinterpret_cast<DWORD_PTR>(top_level_));
  }
  return window;
}

void ControlWindows::ApplyFontAndItemHeights(forms::Control& control, HWND window) {
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(control.font(), dpi_)),
               TRUE);
  if (control.item_height() <= 0) return;
  if (control.kind() == ControlKind::ComboBox) {
    SendMessageW(window, CB_SETITEMHEIGHT, 0, Scale(control.item_height()));
  } else if (control.kind() == ControlKind::ListBox) {
    SendMessageW(window, LB_SETITEMHEIGHT, 0, Scale(control.item_height()));
  }
}

void ControlWindows::ApplyInitialState(forms::Control& control, HWND window) {
  switch (control.kind()) {
    case ControlKind::ComboBox:
      for (const std::u16string& item : static_cast<const forms::ComboBox&>(control).items()) {
        SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::Wide(item)));
      }
      break;
    case ControlKind::ListBox:
      FillList(static_cast<const forms::ListBox&>(control), window);
      break;
    case ControlKind::RadioButton:
      ShowCheck(control, window);
      break;
    case ControlKind::ProgressBar: {
      const auto& bar = static_cast<const forms::ProgressBar&>(control);
      SendMessageW(window, PBM_SETRANGE32, 0, bar.maximum());
      SendMessageW(window, PBM_SETPOS, static_cast<WPARAM>(bar.position()), 0);
      break;
    }
    default:
      break;
  }
  ApplyFontAndItemHeights(control, window);
  PlaceControl(control, window);
}

void ControlWindows::SetDpi(int dpi) {
  dpi_ = dpi;
  PlaceControl(*controls_.at(top_level_), top_level_);
  for (auto& [control, window] : windows_) {
    if (window == top_level_) continue;
    ApplyFontAndItemHeights(*control, window);
    PlaceControl(*control, window);
    if (fitted_labels_.count(control) != 0) FitLabelToText(*control, window);
  }
  KeepCaptionWordsClear();
}

void ControlWindows::PropertyChanged(forms::Control& control, forms::Property property) {
  auto found = windows_.find(&control);
  if (found == windows_.end()) return;
  HWND window = found->second;
  switch (property) {
    case forms::Property::Text:
      writing_text_ = true;
      SetWindowTextW(window, platform::Wide(control.text()));
      writing_text_ = false;
      if (control.kind() == ControlKind::Label) FitLabelToText(control, window);
      // A corrected entry keeps the caret at its end, where the user goes on typing.
      if (control.kind() == ControlKind::Edit) {
        const auto end = static_cast<WPARAM>(control.text().size());
        SendMessageW(window, EM_SETSEL, end, static_cast<LPARAM>(end));
      }
      break;
    case forms::Property::Bounds:
      PlaceControl(control, window);
      break;
    case forms::Property::Enabled:
      EnableWindow(window, control.enabled() ? TRUE : FALSE);
      break;
    case forms::Property::FontColor:
      InvalidateRect(window, nullptr, TRUE);
      break;
    case forms::Property::Items:
      FillList(static_cast<const forms::ListBox&>(control), window);
      break;
    case forms::Property::Checked:
      ShowCheck(control, window);
      UpdateRadioTabStops(*control.parent());
      break;
    case forms::Property::Range:
      SendMessageW(window, PBM_SETRANGE32, 0,
                   static_cast<const forms::ProgressBar&>(control).maximum());
      break;
    case forms::Property::Position:
      SendMessageW(window, PBM_SETPOS,
                   static_cast<WPARAM>(static_cast<const forms::ProgressBar&>(control).position()),
                   0);
      break;
  }
}

void ControlWindows::PlaceControl(forms::Control& control, HWND window) {
  const forms::Bounds& b = control.bounds();
  switch (control.kind()) {
    case ControlKind::Window: {
      RECT outer{0, 0, Scale(b.width), Scale(b.height)};
      AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                               FALSE, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)),
                               static_cast<UINT>(dpi_));
      ResizeTopLevel(window, outer.right - outer.left, outer.bottom - outer.top);
      // Whatever left or entered the client area follows the new size.
      for (auto& [child, child_window] : windows_) {
        if (child->parent() == &control) PlaceControl(*child, child_window);
      }
      return;
    }
    case ControlKind::Label: {
      // A label whose text changed keeps the size of its text.
      if (fitted_labels_.count(&control) != 0) {
        SetWindowPos(window, nullptr, Scale(b.left), Scale(b.top), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
      }
      // Otherwise its designed size, grown where its text needs more: text widths do not scale
      // exactly with the DPI, and a static control would wrap the rest of its text out of view.
      // A right-aligned label grows to the left, staying flush with what it labels.
      const SIZE text = TextSize(control.font(), control.text(), window);
      const int width = std::max(Scale(b.width), static_cast<int>(text.cx));
      const int height = std::max(Scale(b.height), static_cast<int>(text.cy));
      const bool right_aligned =
          static_cast<const forms::Label&>(control).alignment() == forms::Alignment::Right;
      const int left = right_aligned ? Scale(b.left) + Scale(b.width) - width : Scale(b.left);
      SetWindowPos(window, nullptr, left, Scale(b.top), width, height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    default: {
      const int extra = control.kind() == ControlKind::ComboBox ? Scale(kComboListHeight) : 0;
      SetWindowPos(window, nullptr, Scale(b.left), Scale(b.top), Scale(b.width),
                   Scale(b.height) + extra, SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
  }
  if (control.kind() == ControlKind::ComboBox) {
    // The closed field is sized so the whole control is as tall as designed; the system adds
    // its own edges, so close in on the height in a few steps. Each step corrects the height
    // asked for, not the one reported back: Wine makes the field 2 px taller than asked and
    // reports that, which would hold the control 2 px too tall for ever.
    LRESULT field = SendMessageW(window, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    for (int attempt = 0; attempt < 3; ++attempt) {
      RECT rect;
      GetWindowRect(window, &rect);
      const LONG excess = rect.bottom - rect.top - Scale(b.height);
      if (excess == 0) break;
      field -= excess;
      SendMessageW(window, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    }
  }
  const bool visible = InsideContainer(control);
  if ((IsWindowVisible(window) != FALSE) != visible) {
    ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
  }
}

SIZE ControlWindows::TextSize(const forms::Font& font, std::u16string_view text, HWND window) {
  HDC dc = GetDC(window);
  HGDIOBJ previous = SelectObject(dc, fonts_.Get(font, dpi_));
  RECT rect{0, 0, 0, 0};
  // With its length given, the text need not end in a zero.
  DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &rect,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  return {rect.right, rect.bottom};
}

void ControlWindows::FitLabelToText(forms::Control& label, HWND window) {
  fitted_labels_.insert(&label);
  const SIZE text = TextSize(label.font(), label.text(), window);
  // The static repaints its new text itself; moving and erasing it again on every change of
  // the wait's seconds doubled the cost of a run on screen.
  RECT now;
  GetWindowRect(window, &now);
  if (now.right - now.left == text.cx && now.bottom - now.top == text.cy) return;
  SetWindowPos(window, nullptr, 0, 0, text.cx, text.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window, nullptr, TRUE);
}

// As in a dialog: Tab reaches an option group at its chosen option only.
void ControlWindows::UpdateRadioTabStops(forms::Control& container) {
  bool first = true;
  for (forms::Control* control : container.root().descendants()) {
    if (control->kind() != ControlKind::RadioButton || control->parent() != &container) continue;
    HWND window = windows_.at(control);
    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    style &= ~static_cast<LONG_PTR>(WS_TABSTOP | WS_GROUP);
    if (static_cast<forms::RadioButton*>(control)->checked()) style |= WS_TABSTOP;
    if (first) style |= WS_GROUP;
    first = false;
    SetWindowLongPtrW(window, GWL_STYLE, style);
  }
}

// Blanks do not widen in step with the DPI (each is a whole number of pixels), so an edit
// placed on the blank start of an option's caption, scaled alone, would cover the caption's
// first word on a larger screen: it is kept short of the words.
void ControlWindows::KeepCaptionWordsClear() {
  for (const auto& [edit, edit_window] : windows_) {
    if (edit->kind() != ControlKind::Edit) continue;
    for (const auto& [option, option_window] : windows_) {
      if (option->kind() != ControlKind::RadioButton || option->parent() != edit->parent() ||
          !Overlap(edit->bounds(), option->bounds())) {
        continue;
      }
      const std::optional<int> words = CaptionWordsLeft(*option, option_window);
      if (!words) continue;
      const forms::Bounds& b = edit->bounds();
      const int width = std::min(Scale(b.width), *words - Scale(kGapBeforeWords) - Scale(b.left));
      SetWindowPos(edit_window, nullptr, 0, 0, width, Scale(b.height),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
}

std::optional<int> ControlWindows::CaptionWordsLeft(forms::Control& option, HWND window) {
  const std::u16string& caption = option.text();
  const std::size_t words = caption.find_first_not_of(u' ');
  if (words == 0 || words == std::u16string::npos) return std::nullopt;
  // The system's own measure of the button: its check mark, the space after it and the text.
  SIZE ideal{0, 0};
  if (SendMessageW(window, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) == FALSE) {
    return std::nullopt;
  }
  const SIZE words_size =
      TextSize(option.font(), std::u16string_view(caption).substr(words), window);
  return Scale(option.bounds().left) + ideal.cx - words_size.cx;
}

bool ControlWindows::OnKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  switch (message.wParam) {
    case VK_TAB:
      return OnTab(message);
    case VK_RETURN:
      return OnEnter(message);
    default:
      return OnArrow(message);
  }
}

// Enter presses the focused push button. The dialog manager does that only for a window's
// default button, and this window, not being a dialog, has none.
bool ControlWindows::OnEnter(const MSG& message) {
  forms::Control* focused = Find(message.hwnd);
  if (focused == nullptr || focused->kind() != ControlKind::Button) return false;
  if (IsWindowEnabled(message.hwnd) != FALSE) SendMessageW(message.hwnd, BM_CLICK, 0, 0);
  return true;
}

// Tab is ours rather than the dialog manager's, which would follow the drawing order.
bool ControlWindows::OnTab(const MSG& message) {
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  if (message.hwnd != top_level_ && IsChild(top_level_, message.hwnd) == FALSE) return false;
  forms::Control* next = NextInTabOrder(
      tab_order_, Find(message.hwnd), GetKeyState(VK_SHIFT) < 0, [this](forms::Control& control) {
        HWND window = windows_.at(&control);
        return (GetWindowLongPtrW(window, GWL_STYLE) & WS_TABSTOP) != 0 &&
               IsWindowVisible(window) != FALSE && IsWindowEnabled(window) != FALSE;
      });
  if (next == nullptr) return true;
  HWND window = windows_.at(next);
  SetFocus(window);
  // As in a dialog, an edit reached by Tab has its text marked, ready to be typed over.
  if (next->kind() == ControlKind::Edit) SendMessageW(window, EM_SETSEL, 0, -1);
  ShowKeyboardCues();
  return true;
}

// The focus rectangle stays hidden until the keyboard is used, as the dialog manager does.
void ControlWindows::ShowKeyboardCues() {
  SendMessageW(top_level_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

void ControlWindows::SaveFocus() {
  HWND focus = GetFocus();
  saved_focus_ = IsChild(top_level_, focus) != FALSE ? focus : nullptr;
}

bool ControlWindows::RestoreFocus() {
  // A control hidden or disabled since, as a layout switch does, is not given the focus.
  if (saved_focus_ == nullptr || IsWindowVisible(saved_focus_) == FALSE ||
      IsWindowEnabled(saved_focus_) == FALSE) {
    return false;
  }
  SetFocus(saved_focus_);
  return true;
}

bool ControlWindows::OnArrow(const MSG& message) {
  const bool forward = message.wParam == VK_DOWN || message.wParam == VK_RIGHT;
  const bool backward = message.wParam == VK_UP || message.wParam == VK_LEFT;
  forms::Control* focused = Find(message.hwnd);
  if ((!forward && !backward) || focused == nullptr ||
      focused->kind() != ControlKind::RadioButton) {
    return false;
  }
  // The group in design order, which is the order on screen.
  std::vector<forms::Control*> group;
  for (forms::Control* control : focused->root().descendants()) {
    if (control->kind() == ControlKind::RadioButton && control->parent() == focused->parent() &&
        control->enabled()) {
      group.push_back(control);
    }
  }
  std::size_t at = 0;
  while (group[at] != focused) ++at;
  const std::size_t next = (at + (forward ? 1 : group.size() - 1)) % group.size();
  SetFocus(windows_.at(group[next]));
  static_cast<forms::RadioButton*>(group[next])->UserClicked();
  ShowKeyboardCues();
  return true;
}

forms::Control* ControlWindows::Find(HWND window) const {
  auto found = controls_.find(window);
  return found != controls_.end() ? found->second : nullptr;
}

bool ControlWindows::OnCommand(HWND control_window, UINT code) {
  forms::Control* control = Find(control_window);
  if (control == nullptr) return false;
  switch (control->kind()) {
    case ControlKind::Button:
      if (code == BN_CLICKED) static_cast<forms::Button*>(control)->Click();
      break;
    case ControlKind::RadioButton:
      if (code == BN_CLICKED) static_cast<forms::RadioButton*>(control)->UserClicked();
      break;
    case ControlKind::Edit:
      if (code == EN_CHANGE && !writing_text_) {
        static_cast<forms::Edit*>(control)->UserChangedText(WindowText(control_window));
      }
      break;
    case ControlKind::ComboBox:
      if (code == CBN_SELCHANGE) {
        static_cast<forms::ComboBox*>(control)->UserSelected(
            static_cast<int>(SendMessageW(control_window, CB_GETCURSEL, 0, 0)));
      }
      break;
    case ControlKind::ListBox:
      if (code == LBN_SELCHANGE) {
        static_cast<forms::ListBox*>(control)->UserSelected(
            static_cast<int>(SendMessageW(control_window, LB_GETCURSEL, 0, 0)));
      }
      break;
    default:
      break;
  }
  return true;
}

std::optional<LRESULT> ControlWindows::OnColor(HDC dc, HWND control_window) {
  forms::Control* control = Find(control_window);
  // A drop-down's open list belongs to its combo box.
  if (control == nullptr) control = Find(GetParent(control_window));
  if (control == nullptr) return std::nullopt;
  const bool own_background = control->background() == forms::Background::ButtonFace ||
                              control->kind() == ControlKind::Label ||
                              control->kind() == ControlKind::RadioButton ||
                              control->kind() == ControlKind::GroupBox;
  if (!own_background) return std::nullopt;
  SetTextColor(dc,
               control->enabled() ? TextColor(control->font_color()) : GetSysColor(COLOR_GRAYTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace shell
