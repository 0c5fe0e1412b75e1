#include "app/key_table.h"

#include "common/int_text.h"

namespace app {

const std::array<Key, 38> kKeyTable{{
    {u"Home", 36},      {u"Instert", 45},   {u"PAGE DOWN", 34}, {u"PAGE UP", 33},
    {u"PAUSE", 19},     {u"SPACE", 32},     {u"BACKSPACE", 8},  {u"TAB", 9},
    {u"DELETE", 46},    {u"END", 35},       {u"ENTER", 13},     {u"ESC", 27},
    {u"SOL", 37},       {u"SAG", 39},       {u"UST", 38},       {u"ASSAGI", 40},
    {u"F1", 112},       {u"F2", 113},       {u"F3", 114},       {u"F4", 115},
    {u"F5", 116},       {u"F6", 117},       {u"F7", 118},       {u"F8", 119},
    {u"F9", 120},       {u"F10", 121},      {u"F11", 122},      {u"F12", 123},
    {u"Numpad 0", 96},  {u"Numpad 1", 97},  {u"Numpad 2", 98},  {u"Numpad 3", 99},
    {u"Numpad 4", 100}, {u"Numpad 5", 101}, {u"Numpad 6", 102}, {u"Numpad 7", 103},
    {u"Numpad 8", 104}, {u"Numpad 9", 105},
}};

std::vector<std::u16string> KeyLabels() {
  std::vector<std::u16string> labels;
  for (const Key& key : kKeyTable) labels.emplace_back(key.label);
  return labels;
}

std::vector<std::u16string> KeyCodeTexts() {
  std::vector<std::u16string> codes;
  for (const Key& key : kKeyTable) codes.push_back(common::FormatInt(key.code));
  return codes;
}

}  // namespace app
