#include "forms/font_family.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct FamilyCase {
  const char* name;
  std::set<std::u16string> installed;
  std::u16string chosen;
};

class ChooseFontFamilyTest : public testing::TestWithParam<FamilyCase> {};

TEST_P(ChooseFontFamilyTest, TakesTheDesignFamilyOrTheFirstInstalledStandIn) {
  const FamilyCase& test_case = GetParam();
  const std::u16string chosen = forms::ChooseFontFamily([&](std::u16string_view family) {
    return test_case.installed.contains(std::u16string(family));
  });
  EXPECT_EQ(chosen, test_case.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Installed, ChooseFontFamilyTest,
    testing::Values(
        FamilyCase{
            "VerdanaBeforeEveryStandIn", {u"Tahoma", u"DejaVu Sans", u"Verdana"}, u"Verdana"},
        FamilyCase{"DejaVuSansFirstOfTheStandIns",
                   {u"Liberation Sans", u"Tahoma", u"Bitstream Vera Sans", u"DejaVu Sans"},
                   u"DejaVu Sans"},
        FamilyCase{
            "VeraWithoutDejaVu", {u"Tahoma", u"Bitstream Vera Sans"}, u"Bitstream Vera Sans"},
        FamilyCase{"TahomaLast", {u"Liberation Sans", u"Tahoma"}, u"Tahoma"},
        FamilyCase{"NoneOfThemLeavesTheDesignFamilyToTheSystem", {u"Liberation Sans"}, u"Verdana"}),
    [](const testing::TestParamInfo<FamilyCase>& family_case) {
      return std::string(family_case.param.name);
    });

}  // namespace
