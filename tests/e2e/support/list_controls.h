#pragma once
// List boxes and drop-down lists, used as a user would: a selection the program is told about.

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

std::vector<std::string> ListItems(HWND list);
// -1 when nothing is selected.
int ListSelection(HWND list);
// Selects the entry and tells the list's parent, as the list does on a click.
void SelectListItem(HWND list, int index);

std::vector<std::string> ComboItems(HWND combo);
int ComboSelection(HWND combo);
void SelectComboItem(HWND combo, int index);

}  // namespace e2e
