#include "run/seconds_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SecondsCase {
  const char* name;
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
    ::testing::Values(SecondsCase{"Zero", 0, u"0", u"0"},
                      SecondsCase{"Hundredths", 16, u"0,01", u"0.01"},
                      SecondsCase{"CutNotRounded", 496, u"0,49", u"0.49"},
                      SecondsCase{"Half", 500, u"0,5", u"0.5"},
                      SecondsCase{"WholeSecond", 1000, u"1", u"1"},
                      SecondsCase{"CutKeepsItsZeros", 1008, u"1,00", u"1.00"},
                      SecondsCase{"CutToFourCharacters", 1234, u"1,23", u"1.23"},
                      SecondsCase{"Tenths", 1600, u"1,6", u"1.6"},
                      SecondsCase{"TwoDigitSeconds", 12500, u"12,5", u"12.5"},
                      SecondsCase{"TheLongestWait", 60000, u"60", u"60"},
                      SecondsCase{"JustUnderAMinute", 59999, u"59,9", u"59.9"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
