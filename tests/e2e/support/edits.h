#pragma once
// Changing the text of an edit field from outside.

#include <windows.h>

#include <string_view>

namespace e2e {

// Replaces the whole text at once; the edit reports the change to its parent (EN_CHANGE).
void SetEditText(HWND edit, std::string_view text);
// Marks the whole text, so that what is typed next replaces it.
void SelectAllText(HWND edit);
// Types at the caret one character at a time, as keystrokes do: one WM_CHAR each, so the edit
// raises its own EN_CHANGE per character. "\b" erases like the Backspace key.
void TypeIntoEdit(HWND edit, std::string_view text);

}  // namespace e2e
