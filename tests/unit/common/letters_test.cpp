#include "common/letters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CutCase {
  const char* name;
  std::u16string text;
  std::size_t max_units;
  std::u16string kept;
};

class CutAtLetterTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutAtLetterTest, KeepsWholeLettersOnly) {
  EXPECT_EQ(common::CutAtLetter(GetParam().text, GetParam().max_units), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutAtLetterTest,
    ::testing::Values(CutCase{"ShortEnough", u"Şahin", 5, u"Şahin"},
                      CutCase{"PlainCut", u"Şahin", 3, u"Şah"},
                      CutCase{"PairAcrossTheCut", u"ab\U0001F600c", 3, u"ab"},
                      CutCase{"PairBeforeTheCut", u"ab\U0001F600c", 4, u"ab\U0001F600"},
                      CutCase{"AccentAfterTheCut", u"abe\u0301f", 3, u"ab"},
                      CutCase{"LastCombiningMarkAfterTheCut", u"abe\u036Ff", 3, u"ab"},
                      CutCase{"FirstVariationSelectorAfterTheCut", u"a\u2764\uFE00b", 2, u"a"},
                      CutCase{"TextStyleSelectorAfterTheCut", u"a\u2764\uFE0Eb", 2, u"a"},
                      CutCase{"EmojiStyleSelectorAfterTheCut", u"a\u2764\uFE0Fb", 2, u"a"},
                      CutCase{"EmojiStyleSelectorBeforeTheCut", u"a\u2764\uFE0Fb", 3,
                              u"a\u2764\uFE0F"},
                      CutCase{"JoinedEmojiAcrossTheCut", u"a\U0001F468\u200D\U0001F469b", 5, u"a"},
                      CutCase{"JoinedEmojiBeforeTheCut", u"a\U0001F468\u200D\U0001F469b", 6,
                              u"a\U0001F468\u200D\U0001F469"},
                      CutCase{"NothingFits", u"\U0001F600", 1, u""}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
