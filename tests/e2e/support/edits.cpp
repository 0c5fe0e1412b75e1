#include "edits.h"

#include <string>

#include "messages.h"
#include "text.h"

namespace e2e {

void SetEditText(HWND edit, std::string_view text) {
  const std::wstring wide = Wide(text);
  Send(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void SelectAllText(HWND edit) { Send(edit, EM_SETSEL, 0, -1); }

void TypeIntoEdit(HWND edit, std::string_view text) {
  for (const wchar_t c : Wide(text)) Send(edit, WM_CHAR, c, 1);
}

}  // namespace e2e
