#include "common/int_text.h"

namespace common {
namespace {

int DigitValue(char16_t c, int base) {
  int value = -1;
  if (c >= u'0' && c <= u'9') value = c - u'0';
  if (base == 16 && c >= u'a' && c <= u'f') value = c - u'a' + 10;
  if (base == 16 && c >= u'A' && c <= u'F') value = c - u'A' + 10;
  return value;
}

bool StartsWithHexPrefix(std::u16string_view text, std::size_t& prefix_length) {
  if (!text.empty() && (text[0] == u'$' || text[0] == u'x' || text[0] == u'X')) {
    prefix_length = 1;
    return true;
  }
  if (text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
    prefix_length = 2;
    return true;
  }
  return false;
}

}  // namespace

std::optional<std::int32_t> ParseInt(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  int base = 10;
  std::size_t prefix_length = 0;
  if (StartsWithHexPrefix(text.substr(i), prefix_length)) {
    base = 16;
    i += prefix_length;
  }
  if (i == text.size()) return std::nullopt;

  // The magnitude may reach 2^31 for the most negative value.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::u16string FormatInt(std::int64_t value) {
  const bool negative = value < 0;
  // Work on the negative side so the most negative value needs no special case.
  std::int64_t rest = negative ? value : -value;
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' - rest % 10));
    rest /= 10;
  } while (rest != 0);
  if (negative) digits.insert(digits.begin(), u'-');
  return digits;
}

}  // namespace common
