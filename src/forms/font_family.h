#pragma once
// Which installed font family the program's texts are drawn in.

#include <functional>
#include <string>
#include <string_view>

namespace forms {

inline constexpr std::u16string_view kDesignFamily = u"Verdana";

// The design's family where it is installed, as on every Windows. Elsewhere (a Wine prefix has
// no Verdana) the first installed of a few families of nearly its widths, so that texts laid out
// for it still fit their controls; the system's own stand-in for a missing family may be far
// wider or narrower. With none of them installed, the design's family, for the system to
// replace as it can.
std::u16string ChooseFontFamily(const std::function<bool(std::u16string_view family)>& installed);

}  // namespace forms
