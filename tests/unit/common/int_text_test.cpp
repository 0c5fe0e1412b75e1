#include "common/int_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct ParseCase {
  const char* name;
  std::u16string text;
  std::optional<std::int32_t> value;
};

class ParseIntTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseIntTest, ConvertsOrRefuses) {
  EXPECT_EQ(common::ParseInt(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIntTest,
    ::testing::Values(
        ParseCase{"Decimal", u"500", 500}, ParseCase{"Zero", u"0", 0},
        ParseCase{"Negative", u"-17", -17}, ParseCase{"PlusSign", u"+42", 42},
        ParseCase{"LeadingBlank", u" 42", 42},
        ParseCase{"LeadingBlanksBeforeTheSign", u"   -3", -3}, ParseCase{"LeadingZeros", u"007", 7},
        ParseCase{"Maximum", u"2147483647", 2147483647},
        ParseCase{"Minimum", u"-2147483648", -2147483647 - 1},
        ParseCase{"AboveTheMaximum", u"2147483648", std::nullopt},
        ParseCase{"BelowTheMinimum", u"-2147483649", std::nullopt},
        ParseCase{"FarAboveTheMaximum", u"99999999999999999999", std::nullopt},
        ParseCase{"HexMaximum", u"$7FFFFFFF", 2147483647},
        ParseCase{"HexAboveTheMaximum", u"$80000000", std::nullopt},
        ParseCase{"HexMinimum", u"-$80000000", -2147483647 - 1},
        ParseCase{"HexLowerCase", u"$ff", 255}, ParseCase{"HexAfterX", u"x1F", 31},
        ParseCase{"HexAfterCapitalX", u"X1f", 31}, ParseCase{"HexAfter0x", u"0x10", 16},
        ParseCase{"HexAfter0X", u"0X10", 16}, ParseCase{"NegativeHex", u"-0x10", -16},
        ParseCase{"Only0x", u"0x", std::nullopt}, ParseCase{"OnlyDollar", u"$", std::nullopt},
        ParseCase{"OnlyX", u"x", std::nullopt},
        ParseCase{"HexDigitsWithoutPrefix", u"1F", std::nullopt},
        ParseCase{"TrailingBlank", u"42 ", std::nullopt},
        ParseCase{"BlankInside", u"4 2", std::nullopt}, ParseCase{"OnlyPlus", u"+", std::nullopt},
        ParseCase{"OnlyMinus", u"-", std::nullopt}, ParseCase{"Empty", u"", std::nullopt},
        ParseCase{"OnlyBlank", u" ", std::nullopt}, ParseCase{"TwoSigns", u"+-1", std::nullopt},
        ParseCase{"BlankAfterTheSign", u"- 5", std::nullopt},
        ParseCase{"Fraction", u"1.5", std::nullopt}, ParseCase{"LeadingTab", u"\t1", std::nullopt},
        ParseCase{"ArabicIndicDigits", u"١٢", std::nullopt},
        ParseCase{"FullwidthDigits", u"１２", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FormatIntTest, WritesPlainDecimal) {
  EXPECT_EQ(common::FormatInt(0), u"0");
  EXPECT_EQ(common::FormatInt(9999999), u"9999999");
  EXPECT_EQ(common::FormatInt(-42), u"-42");
  EXPECT_EQ(common::FormatInt(-2147483648LL), u"-2147483648");
}

}  // namespace
