#include "app/status_line.h"

#include <gtest/gtest.h>

#include <string>

#include "yandor_fixture.h"

namespace {

struct RoomCase {
  const char* name;
  int wider_than_the_room;  // units, each one pixel wide here
  bool shortened;
};

class StatusRoomTest : public YandorTest, public ::testing::WithParamInterface<RoomCase> {};

// A text that names a window is shortened only when it would not fit whole, and then only as
// much as it must.
TEST_P(StatusRoomTest, ShortensATitleOnlyWhenTheWholeTextIsWiderThanTheLine) {
  app::TYandor& f = Create();
  shell.char_width = 1;
  constexpr int kRoom = 437 - 8 - 2;  // the status line in the settings layout
  const std::u16string prefix(app::kRunStatusPrefix);
  const std::u16string after = u" isimli pencere bulunamadı.";
  const std::u16string title(static_cast<std::size_t>(kRoom + GetParam().wider_than_the_room) -
                                 prefix.size() - after.size(),
                             u'a');
  app::SetRunStatusNaming(f, title, after);
  if (GetParam().shortened) {
    // One unit over: the title loses two letters, one for the excess and one for "…".
    EXPECT_EQ(f.Label9.text(), prefix + title.substr(0, title.size() - 2) + u"…" + after);
  } else {
    EXPECT_EQ(f.Label9.text(), prefix + title + after);
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, StatusRoomTest,
                         ::testing::Values(RoomCase{"NarrowerThanTheRoom", -1, false},
                                           RoomCase{"ExactlyTheRoom", 0, false},
                                           RoomCase{"OneUnitWider", 1, true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
