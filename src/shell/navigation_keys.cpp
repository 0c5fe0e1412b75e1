#include "shell/navigation_keys.h"

namespace shell {
namespace {

bool Held(int virtual_key) { return GetKeyState(virtual_key) < 0; }

}  // namespace

std::optional<forms::NavigationKey> NavigationKeyOf(WPARAM virtual_key) {
  using forms::NavigationKey;
  switch (virtual_key) {
    case VK_TAB:
      if (Held(VK_CONTROL) || Held(VK_MENU)) return std::nullopt;
      return Held(VK_SHIFT) ? NavigationKey::ShiftTab : NavigationKey::Tab;
    case VK_RETURN:
      return NavigationKey::Enter;
    case VK_UP:
      return NavigationKey::Up;
    case VK_DOWN:
      return NavigationKey::Down;
    case VK_LEFT:
      return NavigationKey::Left;
    case VK_RIGHT:
      return NavigationKey::Right;
    default:
      return std::nullopt;
  }
}

bool TakeNavigationKey(const MSG& message, HWND main_window, forms::Window& form,
                       ChildWindows& children) {
  if (message.message != WM_KEYDOWN) return false;
  if (message.hwnd != main_window && IsChild(main_window, message.hwnd) == FALSE) return false;
  const std::optional<forms::NavigationKey> key = NavigationKeyOf(message.wParam);
  if (!key) return false;
  const forms::Navigation moved = forms::Navigate(form, children.ControlOf(message.hwnd), *key);
  if (moved.focus != nullptr) {
    children.FocusByKeyboard(*moved.focus);
    ShowKeyboardCues(main_window);
  }
  return moved.handled;
}

void ShowKeyboardCues(HWND main_window) {
  SendMessageW(main_window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

}  // namespace shell
