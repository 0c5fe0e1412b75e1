#pragma once
// Tests state texts in UTF-8 so failures print readably; the window system speaks UTF-16.

#include <string>
#include <string_view>

namespace e2e {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// Window class names are compared as Windows does: ASCII case does not matter.
bool SameClassName(std::string_view a, std::string_view b);

}  // namespace e2e
