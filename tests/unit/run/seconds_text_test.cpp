#include "run/seconds_text.h"

#include <gtest/gtest.h>

namespace {

struct SecondsCase {
  int ms;
  std::u16string comma;
  std::u16string point;
};

class SecondsTextTest : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(SecondsTextTest, GeneralFormatCutToFourCharacters) {
  EXPECT_EQ(run::SecondsText(GetParam().ms, u","), GetParam().comma);
  EXPECT_EQ(run::SecondsText(GetParam().ms, u"."), GetParam().point);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SecondsTextTest,
    ::testing::Values(SecondsCase{0, u"0", u"0"}, SecondsCase{16, u"0,01", u"0.01"},
                      SecondsCase{496, u"0,49", u"0.49"}, SecondsCase{500, u"0,5", u"0.5"},
                      SecondsCase{1000, u"1", u"1"}, SecondsCase{1008, u"1,00", u"1.00"},
                      SecondsCase{1234, u"1,23", u"1.23"}, SecondsCase{1600, u"1,6", u"1.6"},
                      SecondsCase{12500, u"12,5", u"12.5"}, SecondsCase{60000, u"60", u"60"},
                      SecondsCase{59999, u"59,9", u"59.9"}));

}  // namespace
