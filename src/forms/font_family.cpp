#include "forms/font_family.h"

#include <array>

namespace forms {
namespace {

// DejaVu Sans and Bitstream Vera Sans are drawn to Verdana's widths; Tahoma, Verdana's narrower
// sibling, keeps every text inside its control at least.
constexpr std::array<std::u16string_view, 3> kStandIns = {u"DejaVu Sans", u"Bitstream Vera Sans",
                                                          u"Tahoma"};

}  // namespace

std::u16string ChooseFontFamily(const std::function<bool(std::u16string_view family)>& installed) {
  if (installed(kDesignFamily)) return std::u16string(kDesignFamily);
  for (std::u16string_view family : kStandIns) {
    if (installed(family)) return std::u16string(family);
  }
  return std::u16string(kDesignFamily);
}

}  // namespace forms
