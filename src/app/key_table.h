#pragma once
// The keys the program can press, as one table: the selector lists the labels and the repeat
// tick posts the code at the same index, so the two cannot drift apart.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Key {
  std::u16string_view label;
  int code;
};

// In the order the key selector lists them; the labels are the program's own words.
extern const std::array<Key, 38> kKeyTable;

std::vector<std::u16string> KeyLabels();
// The codes as decimal texts, parallel to the labels.
std::vector<std::u16string> KeyCodeTexts();

}  // namespace app
