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

}  // namespace shell
