/*
 * Turns a design font into a handle: the enum value indexes a constant table, and the cache gets
 * that entry at the object's DPI.
 */
#include "floor_fonts.h"

#include <array>

#include "app/yandor.h"

namespace bench {
namespace {

// In the order of DesignFont.
constexpr std::array<forms::Font, 5> kFonts{app::fonts::kDefault, app::fonts::kSmall,
                                            app::fonts::kMedium, app::fonts::kMinutes,
                                            app::fonts::kList};

}  // namespace

HFONT FloorFonts::Get(DesignFont font) const {
  // Nothing checks the index: a new DesignFont value needs its entry in kFonts, at the same
  // position.
  return cache_.Get(kFonts[static_cast<std::size_t>(font)], dpi_);
}

}  // namespace bench
