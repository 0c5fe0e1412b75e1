// The integer conversion never crashes and agrees with a plain reference on every input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/int_text.h"

namespace {

// Written for clarity, not speed: the grammar spelled out, the value from arbitrary precision.
std::optional<std::int32_t> Reference(const std::u16string& text) {
  std::size_t i = text.find_first_not_of(u' ');
  if (i == std::u16string::npos) return std::nullopt;
  bool negative = false;
  if (text[i] == u'+' || text[i] == u'-') negative = text[i++] == u'-';
  int base = 10;
  if (text.compare(i, 2, u"0x") == 0 || text.compare(i, 2, u"0X") == 0) {
    base = 16;
    i += 2;
  } else if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
    base = 16;
    i += 1;
  }
  std::string digits;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool decimal = c >= u'0' && c <= u'9';
    const bool hex = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    if (!decimal && !(base == 16 && hex)) return std::nullopt;
    digits += static_cast<char>(c);
  }
  if (digits.empty()) return std::nullopt;
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  if (digits.size() > 10) return std::nullopt;
  const long long magnitude = std::strtoll(digits.c_str(), nullptr, base);
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Bytes in pairs as UTF-16 units, with a bias to the characters the grammar knows.
  static constexpr char16_t kAlphabet[] = u" +-$xX0123456789abcdefABCDEFgG\t.٣";
  std::u16string text;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    text += data[i] < 200 ? kAlphabet[data[i + 1] % (sizeof(kAlphabet) / 2 - 1)]
                          : static_cast<char16_t>(data[i + 1] | data[i] << 8);
  }
  if (common::ParseInt(text) != Reference(text)) std::abort();
  if (const auto value = common::ParseInt(text)) {
    if (common::ParseInt(common::FormatInt(*value)) != value) std::abort();
  }
  return 0;
}
