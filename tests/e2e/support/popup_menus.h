#pragma once
// An open popup menu, seen from outside. Its items live in the process that opened it, so they
// are found on the screen: rows of text and separator lines.

#include <windows.h>

#include <chrono>
#include <vector>

#include "polling.h"

namespace e2e {

// The one visible popup menu; nullptr when none opens before the timeout.
HWND WaitForPopupMenu(std::chrono::milliseconds timeout = kPatience);
bool PopupMenuIsOpen();

struct MenuRow {
  bool separator = false;
  // Screen rows, top included, bottom excluded.
  int top = 0;
  int bottom = 0;
  bool operator==(const MenuRow&) const = default;
};

// Top to bottom, once the menu is painted and stays so; empty if it never is.
std::vector<MenuRow> MenuRowsOf(HWND menu);
// Where a click picks the row.
POINT CentreOfRow(HWND menu, const MenuRow& row);

}  // namespace e2e
