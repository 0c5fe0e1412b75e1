#include "list_controls.h"

#include "messages.h"
#include "text.h"

namespace e2e {
namespace {

struct ListMessages {
  UINT get_count;
  UINT get_text_length;
  UINT get_text;
  UINT get_selection;
  UINT set_selection;
  WORD selection_changed;
};

constexpr ListMessages kListBox{LB_GETCOUNT,  LB_GETTEXTLEN, LB_GETTEXT,
                                LB_GETCURSEL, LB_SETCURSEL,  LBN_SELCHANGE};
constexpr ListMessages kComboBox{CB_GETCOUNT,  CB_GETLBTEXTLEN, CB_GETLBTEXT,
                                 CB_GETCURSEL, CB_SETCURSEL,    CBN_SELCHANGE};

std::vector<std::string> Items(HWND list, const ListMessages& messages) {
  std::vector<std::string> items;
  const auto count = Send(list, messages.get_count);
  for (WPARAM index = 0; static_cast<LRESULT>(index) < count; ++index) {
    const auto length = Send(list, messages.get_text_length, index);
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    const auto copied = Send(list, messages.get_text, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    items.push_back(Utf8(text));
  }
  return items;
}

void Select(HWND list, int index, const ListMessages& messages) {
  Send(list, messages.set_selection, static_cast<WPARAM>(index));
  // A selection set by message raises no notification; the control sends this one on a click.
  const auto id = static_cast<WORD>(GetDlgCtrlID(list));
  Send(GetParent(list), WM_COMMAND, MAKEWPARAM(id, messages.selection_changed),
       reinterpret_cast<LPARAM>(list));
}

}  // namespace

std::vector<std::string> ListItems(HWND list) { return Items(list, kListBox); }

int ListSelection(HWND list) { return static_cast<int>(Send(list, LB_GETCURSEL)); }

void SelectListItem(HWND list, int index) { Select(list, index, kListBox); }

std::vector<std::string> ComboItems(HWND combo) { return Items(combo, kComboBox); }

int ComboSelection(HWND combo) { return static_cast<int>(Send(combo, CB_GETCURSEL)); }

void SelectComboItem(HWND combo, int index) { Select(combo, index, kComboBox); }

}  // namespace e2e
