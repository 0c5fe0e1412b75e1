#include "common/int_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct ParseCase {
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
        ParseCase{u"500", 500}, ParseCase{u"0", 0}, ParseCase{u"-17", -17}, ParseCase{u"+42", 42},
        ParseCase{u" 42", 42}, ParseCase{u"   -3", -3}, ParseCase{u"007", 7},
        ParseCase{u"2147483647", 2147483647}, ParseCase{u"-2147483648", -2147483647 - 1},
        ParseCase{u"2147483648", std::nullopt}, ParseCase{u"-2147483649", std::nullopt},
        ParseCase{u"99999999999999999999", std::nullopt}, ParseCase{u"$7FFFFFFF", 2147483647},
        ParseCase{u"$80000000", std::nullopt}, ParseCase{u"-$80000000", -2147483647 - 1},
        ParseCase{u"$ff", 255}, ParseCase{u"x1F", 31}, ParseCase{u"X1f", 31},
        ParseCase{u"0x10", 16}, ParseCase{u"0X10", 16}, ParseCase{u"-0x10", -16},
        ParseCase{u"0x", std::nullopt}, ParseCase{u"$", std::nullopt},
        ParseCase{u"x", std::nullopt}, ParseCase{u"1F", std::nullopt},
        ParseCase{u"42 ", std::nullopt}, ParseCase{u"4 2", std::nullopt},
        ParseCase{u"+", std::nullopt}, ParseCase{u"-", std::nullopt}, ParseCase{u"", std::nullopt},
        ParseCase{u" ", std::nullopt}, ParseCase{u"+-1", std::nullopt},
        ParseCase{u"- 5", std::nullopt}, ParseCase{u"1.5", std::nullopt},
        ParseCase{u"\t1", std::nullopt}, ParseCase{u"١٢", std::nullopt},
        ParseCase{u"１２", std::nullopt}));

TEST(FormatIntTest, WritesPlainDecimal) {
  EXPECT_EQ(common::FormatInt(0), u"0");
  EXPECT_EQ(common::FormatInt(9999999), u"9999999");
  EXPECT_EQ(common::FormatInt(-42), u"-42");
  EXPECT_EQ(common::FormatInt(-2147483648LL), u"-2147483648");
}

}  // namespace
