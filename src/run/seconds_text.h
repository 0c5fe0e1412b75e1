#pragma once

#include <string>
#include <string_view>

namespace run {

// Milliseconds as seconds in the general decimal format with the user's separator, cut to its
// first 4 characters: 500 → "0,5", 1234 → "1,23", 60000 → "60".
std::u16string SecondsText(int milliseconds, std::u16string_view decimal_separator);

}  // namespace run
