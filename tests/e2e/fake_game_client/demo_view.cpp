/*
 * Turns each key-down into a finished text line on arrival and paints the stored lines, newest on
 * top, under a running total. Record stamps the local time, so repainting never changes it; Paint
 * only reads, and the window procedure invalidates the window after each Record.
 */
#include "demo_view.h"

#include <cstdio>

namespace {

// As many as fit under the heading in the demo window.
constexpr std::size_t kShownLines = 4;

// The keyboard layout names keys by scan code; these share their scan code with a key of the
// number pad and are told apart by the extended bit.
bool IsExtendedKey(WPARAM virtual_key) {
  switch (virtual_key) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_INSERT:
    case VK_DELETE:
    case VK_DIVIDE:
    case VK_NUMLOCK:
      return true;
    default:
      return false;
  }
}

std::wstring KeyName(WPARAM virtual_key) {
  const UINT scan_code = MapVirtualKeyW(static_cast<UINT>(virtual_key), MAPVK_VK_TO_VSC);
  // GetKeyNameTextW expects the layout of a key message's lParam: scan code from bit 16, extended
  // flag in bit 24. VK_LEFT has scan code 0x4B, giving 0x014B0000; without the flag the number
  // pad's key would be named.
  LONG key = static_cast<LONG>(scan_code << 16);
  if (IsExtendedKey(virtual_key)) key |= 1L << 24;
  wchar_t name[64] = {};
  return GetKeyNameTextW(key, name, 64) > 0 ? name : L"?";
}

}  // namespace

void DemoView::Record(WPARAM virtual_key, LPARAM lparam) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  wchar_t line[160];
  std::swprintf(line, 160, L"%02u:%02u:%02u.%03u   tuş %llu (%ls)   lParam=%lld", now.wHour,
                now.wMinute, now.wSecond, now.wMilliseconds,
                static_cast<unsigned long long>(virtual_key), KeyName(virtual_key).c_str(),
                static_cast<long long>(lparam));
  lines_.emplace_front(line);
  if (lines_.size() > kShownLines) lines_.pop_back();
  // Counts dropped lines too: after six keys the heading says 6 above four lines.
  ++received_;
}

void DemoView::Paint(HWND window, HDC dc) const {
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  HFONT font =
      CreateFontW(-24, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Tahoma");
  HGDIOBJ previous = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);

  wchar_t heading[80];
  std::swprintf(heading, 80, L"Alınan tuş: %lu", received_);
  int top = 8;
  TextOutW(dc, 12, top, heading, static_cast<int>(wcslen(heading)));
  for (const auto& line : lines_) {
    // Four lines start at 42, 76, 110 and 144.
    top += 34;
    TextOutW(dc, 12, top, line.c_str(), static_cast<int>(line.size()));
  }
  // A font still selected into a device context can't be deleted, so each paint would leak one.
  SelectObject(dc, previous);
  DeleteObject(font);
}
