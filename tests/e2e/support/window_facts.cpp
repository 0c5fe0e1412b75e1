#include "window_facts.h"

#include <vector>

#include "messages.h"

namespace e2e {
namespace {

Bounds BoundsRelativeTo(HWND window, HWND reference) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(HWND_DESKTOP, reference, reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Bounds& bounds) {
  return out << "{left " << bounds.left << ", top " << bounds.top << ", " << bounds.width << " x "
             << bounds.height << "}";
}

std::ostream& operator<<(std::ostream& out, const Size& size) {
  return out << size.width << " x " << size.height;
}

std::string ClassNameOf(HWND window) {
  wchar_t name[256] = {};
  const int length = GetClassNameW(window, name, 256);
  return Utf8(std::wstring_view(name, static_cast<std::size_t>(length > 0 ? length : 0)));
}

std::string TextOf(HWND window) {
  const auto length = static_cast<std::size_t>(Send(window, WM_GETTEXTLENGTH));
  std::vector<wchar_t> text(length + 1, L'\0');
  const auto copied = static_cast<std::size_t>(
      Send(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  return Utf8(std::wstring_view(text.data(), copied));
}

std::optional<std::string> TextUnlessGone(HWND window) {
  try {
    return TextOf(window);
  } catch (const WindowGone&) {
    return std::nullopt;
  }
}

bool IsEnabled(HWND window) { return IsWindowEnabled(window) != FALSE; }

bool IsVisible(HWND window) { return IsWindowVisible(window) != FALSE; }

LONG_PTR StyleOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

Bounds BoundsInParent(HWND window) { return BoundsRelativeTo(window, GetParent(window)); }

Bounds BoundsInTopWindow(HWND window) {
  return BoundsRelativeTo(window, GetAncestor(window, GA_ROOT));
}

Bounds ScreenBounds(HWND window) { return BoundsRelativeTo(window, HWND_DESKTOP); }

Size ClientSize(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return {rect.right, rect.bottom};
}

Size OuterSize(HWND window) {
  const Bounds bounds = ScreenBounds(window);
  return {bounds.width, bounds.height};
}

}  // namespace e2e
