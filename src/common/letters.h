#pragma once
// Where a UTF-16 text may be cut without splitting a letter: never between the two halves of a
// surrogate pair, nor before a mark that joins the letter before it (an accent, a variation
// selector, a zero-width joiner and what it joins).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The lengths, in units, of the text's whole-letter beginnings, shortest first, the whole text
// last; none for an empty text.
std::vector<std::size_t> LetterEnds(std::u16string_view text);

// The longest beginning of whole letters of at most max_units units.
std::u16string_view CutAtLetter(std::u16string_view text, std::size_t max_units);

inline constexpr char16_t kEllipsis = u'…';

}  // namespace common
