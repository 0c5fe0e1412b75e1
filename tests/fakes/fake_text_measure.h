#pragma once
// Texts measured as on a screen with a fixed-width font: every character, blank or not, is the
// same number of pixels wide, and an option's check mark takes a fixed width before its caption.

#include <map>
#include <optional>

#include "forms/controls.h"
#include "forms/text_measure.h"

namespace fakes {

class FakeTextMeasure : public forms::TextMeasure {
 public:
  forms::PixelSize TextSize(const forms::Font& font, std::u16string_view text) override {
    return {static_cast<int>(text.size()) * char_width, font.height + 2};
  }
  std::optional<int> OptionWidth(const forms::RadioButton& option) override {
    if (!options_measured) return std::nullopt;
    return check_mark_width + TextSize(option.font(), option.text()).width;
  }

  int char_width = 5;
  int check_mark_width = 16;
  bool options_measured = true;
};

}  // namespace fakes
