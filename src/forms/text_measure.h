#pragma once
// How wide texts come out on the screen: the shell asks the system, the tests a fake.

#include <optional>
#include <string_view>

#include "forms/control.h"

namespace forms {

class RadioButton;

struct PixelSize {
  int width = 0;
  int height = 0;
};

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The text on one line in the font, in the screen's pixels.
  virtual PixelSize TextSize(const Font& font, std::u16string_view text) = 0;
  // The option's own width as the system draws it: check mark, the gap after it and the
  // caption. None when the system cannot tell.
  virtual std::optional<int> OptionWidth(const RadioButton& option) = 0;
};

}  // namespace forms
