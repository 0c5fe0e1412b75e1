#include <gtest/gtest.h>

#include "yandor_fixture.h"

namespace {

class StartingStateTest : public YandorTest {};

// A run on the starting settings posts Edit2 - 1 keys every Edit1 ms: a wrong starting text
// changes every run of a user who types nothing.
TEST_F(StartingStateTest, StartsWithTheDesignedFieldsAndTheListHintInRed) {
  app::TYandor& f = Create();
  EXPECT_EQ(f.Edit1.text(), u"500");
  EXPECT_EQ(f.Edit2.text(), u"500");
  EXPECT_EQ(f.Edit3.text(), u"1");
  EXPECT_EQ(f.Label7.font_color(), forms::FontColor::Red) << "no window chosen yet";
}

}  // namespace
