#include "common/letters.h"

namespace common {
namespace {

bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool JoinsTheLetterBefore(char16_t unit) {
  return (unit >= 0x0300 && unit <= 0x036F) ||  // combining diacritical marks
         (unit >= 0x1AB0 && unit <= 0x1AFF) || (unit >= 0x1DC0 && unit <= 0x1DFF) ||
         (unit >= 0x20D0 && unit <= 0x20FF) || (unit >= 0xFE20 && unit <= 0xFE2F) ||
         (unit >= 0xFE00 && unit <= 0xFE0F) ||  // variation selectors
         unit == 0x200D;                        // zero-width joiner
}

}  // namespace

std::vector<std::size_t> LetterEnds(std::u16string_view text) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    if (i < text.size()) {
      const char16_t next = text[i];
      if (IsLowSurrogate(next) || JoinsTheLetterBefore(next) || text[i - 1] == 0x200D) continue;
    }
    ends.push_back(i);
  }
  return ends;
}

std::u16string_view CutAtLetter(std::u16string_view text, std::size_t max_units) {
  std::size_t length = 0;
  for (const std::size_t end : LetterEnds(text)) {
    if (end > max_units) break;
    length = end;
  }
  return text.substr(0, length);
}

}  // namespace common
