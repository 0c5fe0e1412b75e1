#pragma once
// The game client windows the program works with.

#include <string_view>

namespace app {

// Keys and the close request go only to top-level windows of this class.
inline constexpr std::u16string_view kGameWindowClass = u"Ultima Online";

}  // namespace app
