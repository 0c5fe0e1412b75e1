#include "run/seconds_text.h"

#include "common/int_text.h"

namespace run {

std::u16string SecondsText(int milliseconds, std::u16string_view decimal_separator) {
  const bool negative = milliseconds < 0;
  const std::int64_t magnitude = negative ? -std::int64_t{milliseconds} : milliseconds;
  std::u16string text = negative ? u"-" : u"";
  text += common::FormatInt(magnitude / 1000);
  std::int64_t fraction = magnitude % 1000;
  if (fraction != 0) {
    std::u16string digits = common::FormatInt(fraction + 1000).substr(1);  // three digits
    while (digits.back() == u'0') digits.pop_back();
    text += decimal_separator;
    text += digits;
  }
  return text.substr(0, 4);
}

}  // namespace run
