#include "common/text_direction.h"

#include <algorithm>

#include "common/letters.h"

namespace common {
namespace {

constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';

bool OpensIsolate(char16_t unit) { return unit >= u'\u2066' && unit <= u'\u2068'; }

// The embeddings and overrides (U+202A to U+202E) and the isolates (U+2066 to U+2069).
bool SetsDirection(char16_t unit) {
  return (unit >= u'\u202A' && unit <= u'\u202E') || (unit >= u'\u2066' && unit <= u'\u2069');
}

}  // namespace

std::u16string DirectionIsolated(std::u16string_view text) {
  if (std::none_of(text.begin(), text.end(), SetsDirection)) return std::u16string(text);
  std::u16string isolated(1, kFirstStrongIsolate);
  std::size_t open = 0;
  for (const char16_t unit : text) {
    if (unit == kPopDirectionalIsolate) {
      // One it never opened would end the isolate around it.
      if (open == 0) continue;
      --open;
    } else if (OpensIsolate(unit)) {
      ++open;
    }
    isolated += unit;
  }
  // The end of the isolate also ends the embeddings and overrides still open inside it.
  isolated.append(open + 1, kPopDirectionalIsolate);
  return isolated;
}

std::u16string TitleAmongWords(std::u16string_view before, std::u16string_view title,
                               bool shortened, std::u16string_view after) {
  std::u16string whole(before);
  whole += DirectionIsolated(title);
  if (shortened) whole += kEllipsis;
  whole += after;
  return whole;
}

}  // namespace common
