#pragma once
// A text the program's own words surround (a window's title) may hold marks that set the
// direction of what follows: a right-to-left override, an isolate left open. Set apart in an
// isolate of its own, it keeps them to itself.

#include <string>
#include <string_view>

namespace common {

// The text unchanged when it holds no such mark; else between U+2068 and U+2069, with the
// isolates it opens closed before that end and any end of an isolate it never opened left out.
std::u16string DirectionIsolated(std::u16string_view text);

// A title among the program's own words, set apart as above, with "…" after it when only its
// beginning is given.
std::u16string TitleAmongWords(std::u16string_view before, std::u16string_view title,
                               bool shortened, std::u16string_view after);

}  // namespace common
