#include "forms/pixel_layout.h"

#include <gtest/gtest.h>

#include "fakes/fake_text_measure.h"
#include "forms/geometry.h"
#include "yandor_fixture.h"

namespace {

using forms::Bounds;

TEST(ScaleToDpiTest, RoundsToTheNearestPixel) {
  EXPECT_EQ(forms::ScaleToDpi(437, 96), 437);
  EXPECT_EQ(forms::ScaleToDpi(437, 144), 656) << "655.5 rounds up";
  EXPECT_EQ(forms::ScaleToDpi(13, 120), 16) << "16.25 rounds down";
  EXPECT_EQ(forms::ScaleToDpi(-3, 144), -5) << "-4.5 rounds away from zero";
}

struct LabelCase {
  const char* name;
  forms::Alignment alignment;
  int char_width;
  Bounds expected;  // designed at {20, 10, 40, 13} with a 5-character text
  int font_height = 11;
};

class LabelBoundsTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelBoundsTest, KeepsItsDesignedSizeUnlessItsTextNeedsMore) {
  forms::Window window{{}};
  forms::Label label{
      &window,
      {.bounds = {20, 10, 40, 13}, .text = u"Tuş :", .font = {.height = GetParam().font_height}},
      GetParam().alignment};
  fakes::FakeTextMeasure measure;
  measure.char_width = GetParam().char_width;
  EXPECT_EQ(forms::LabelBounds(label, 96, measure), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelBoundsTest,
    ::testing::Values(
        LabelCase{"TextFits", forms::Alignment::Left, 5, {20, 10, 40, 13}},
        LabelCase{"TextWiderGrowsRight", forms::Alignment::Left, 10, {20, 10, 50, 13}},
        LabelCase{"RightAlignedGrowsLeft", forms::Alignment::Right, 10, {10, 10, 50, 13}},
        LabelCase{"RightAlignedThatFits", forms::Alignment::Right, 5, {20, 10, 40, 13}},
        // The fake measures a text two pixels taller than its font.
        LabelCase{"TallerTextGrowsDown", forms::Alignment::Left, 5, {20, 10, 40, 22}, 20}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LabelBoundsTest, TakesTheSizeOfATextTheProgramSetAtAnyDpi) {
  forms::Window window{{}};
  forms::Label label{&window, {.bounds = {8, 18, 61, 10}, .text = u"Seçilen Tuş : "}};
  fakes::FakeTextMeasure measure;
  label.SetText(u"Seçilen Tuş: F1");
  EXPECT_EQ(forms::LabelBounds(label, 96, measure), (Bounds{8, 18, 75, 13}));
  measure.char_width = 8;
  EXPECT_EQ(forms::LabelBounds(label, 144, measure), (Bounds{12, 27, 120, 13}));
}

class PixelLayoutTest : public YandorTest {};

// Edit3 lies on the blank start of RadioButton5's caption; its right edge must stay short of
// the caption's first word.
TEST_F(PixelLayoutTest, MinutesFieldStaysClearOfItsOptionsWords) {
  app::TYandor& f = Create();
  fakes::FakeTextMeasure measure;
  // 18 blanks of 5 px after a 16 px check mark: the words begin at 8 + 16 + 90 = 114, and
  // the designed field (27 to 76) ends well before them.
  EXPECT_EQ(forms::EditBounds(f.Edit3, 96, measure), (Bounds{27, 175, 49, 18}));
  // Blanks that do not widen with the screen: at 144 DPI, 2 px each put the words at
  // 12 + 16 + 36 = 64; the field, from 41, ends 3 px (2 design pixels) before them.
  measure.char_width = 2;
  EXPECT_EQ(forms::EditBounds(f.Edit3, 144, measure), (Bounds{41, 263, 20, 27}));
  measure.options_measured = false;
  EXPECT_EQ(forms::EditBounds(f.Edit3, 144, measure), (Bounds{41, 263, 74, 27}))
      << "without the option's measure, the field keeps its scaled size";
}

TEST_F(PixelLayoutTest, OtherFieldsKeepTheirScaledSize) {
  app::TYandor& f = Create();
  fakes::FakeTextMeasure measure;
  measure.char_width = 1;
  EXPECT_EQ(forms::EditBounds(f.Edit1, 144, measure), (Bounds{96, 72, 86, 30}));
}

}  // namespace
