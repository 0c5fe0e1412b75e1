#pragma once
// Text <-> integer conversions used by every field and summary of the program.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Leading blanks, an optional sign, then decimal digits or hex digits after "$", "x" or "0x"
// (either case), running to the end of the text. Anything else, or a value outside signed 32
// bits, is no integer.
std::optional<std::int32_t> ParseInt(std::u16string_view text);

std::u16string FormatInt(std::int64_t value);

}  // namespace common
