#include "settings/numeric_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "yandor_fixture.h"

namespace {

using forms::FontColor;

enum class Field { Wait, Repeats, Minutes };

struct EntryCase {
  const char* name;
  Field field;
  std::u16string entry;
  std::u16string final_text;
  FontColor hint;         // the minutes field has none; Black there means "not looked at"
  std::u16string notice;  // empty: none
};

class NumericEntryTest : public YandorTest, public ::testing::WithParamInterface<EntryCase> {
 protected:
  forms::Edit& EditOf(Field field) {
    return field == Field::Wait      ? form().Edit1
           : field == Field::Repeats ? form().Edit2
                                     : form().Edit3;
  }
  const forms::Label* HintOf(Field field) {
    return field == Field::Wait      ? &form().Label5
           : field == Field::Repeats ? &form().Label6
                                     : nullptr;
  }
};

TEST_P(NumericEntryTest, EndsWithAValidTextAndAtMostOneWarning) {
  Create();
  const EntryCase& c = GetParam();
  Type(EditOf(c.field), c.entry);
  EXPECT_EQ(EditOf(c.field).text(), c.final_text);
  if (const forms::Label* hint = HintOf(c.field)) {
    EXPECT_EQ(hint->font_color(), c.hint);
  }
  if (c.notice.empty()) {
    EXPECT_TRUE(shell.notices.empty());
    EXPECT_EQ(desktop.beeps, 0);
  } else {
    EXPECT_EQ(shell.notices, (std::vector<fakes::Notice>{{u"Dikkat!", c.notice}}));
    EXPECT_EQ(desktop.beeps, 1);
  }
}

// A corrected field marks its correction, so that the number typed next replaces it rather than
// being added to it.
TEST_P(NumericEntryTest, MarksACorrectionWholeAndAnEntryItKeepsNot) {
  Create();
  const EntryCase& c = GetParam();
  Type(EditOf(c.field), c.entry);
  EXPECT_EQ(EditOf(c.field).whole_text_selected(), c.final_text != c.entry);
}

const std::u16string kWaitDigits = u"Süre hanesinde sadece sayıları kullanabilirsiniz.";
const std::u16string kWaitRange = u"Süre hanesine 1-60000 arası bir sayı girebilirsiniz.";
const std::u16string kRepeatDigits = u"Tekrar sayısı hanesinde sadece sayıları kullanabilirsiniz.";
const std::u16string kRepeatRange =
    u"Tekrar sayısı hanesine 1-9999999 arası bir sayı girebilirsiniz.";
const std::u16string kMinuteDigits =
    u"Kapanma süresi sayısı hanesinde sadece sayıları kullanabilirsiniz.";
const std::u16string kMinuteRange =
    u"Kapanma süresi sayısı hanesine 1-9999 arası bir sayı girebilirsiniz.";

INSTANTIATE_TEST_SUITE_P(
    Entries, NumericEntryTest,
    ::testing::Values(
        EntryCase{"WaitAtItsMaximum", Field::Wait, u"60000", u"60000", FontColor::Black, u""},
        EntryCase{"WaitAtItsMinimum", Field::Wait, u"1", u"1", FontColor::Black, u""},
        EntryCase{"WaitLeadingBlank", Field::Wait, u" 42", u" 42", FontColor::Black, u""},
        EntryCase{"WaitHexadecimal", Field::Wait, u"$10", u"$10", FontColor::Black, u""},
        EntryCase{"WaitEmpty", Field::Wait, u"", u"1", FontColor::Black, u""},
        EntryCase{"WaitLoneMinus", Field::Wait, u"-", u"500", FontColor::Black, kWaitDigits},
        EntryCase{"WaitTrailingBlank", Field::Wait, u"42 ", u"500", FontColor::Black, kWaitDigits},
        EntryCase{"WaitAboveItsMaximum", Field::Wait, u"60001", u"1", FontColor::Red, kWaitRange},
        EntryCase{"WaitZero", Field::Wait, u"0", u"1", FontColor::Red, kWaitRange},
        EntryCase{"WaitNegative", Field::Wait, u"-5", u"1", FontColor::Red, kWaitRange},
        EntryCase{"WaitBeyondAnInteger", Field::Wait, u"99999999999", u"500", FontColor::Black,
                  kWaitDigits},
        EntryCase{"RepeatsAtItsMaximum", Field::Repeats, u"9999999", u"9999999", FontColor::Black,
                  u""},
        EntryCase{"RepeatsAboveItsMaximum", Field::Repeats, u"10000000", u"500", FontColor::Red,
                  kRepeatRange},
        EntryCase{"RepeatsZero", Field::Repeats, u"0", u"500", FontColor::Red, kRepeatRange},
        EntryCase{"RepeatsLetters", Field::Repeats, u"abc", u"500", FontColor::Black,
                  kRepeatDigits},
        EntryCase{"RepeatsEmpty", Field::Repeats, u"", u"1", FontColor::Black, u""},
        EntryCase{"MinutesAtItsMaximum", Field::Minutes, u"9999", u"9999", FontColor::Black, u""},
        EntryCase{"MinutesAboveItsMaximum", Field::Minutes, u"10000", u"1", FontColor::Black,
                  kMinuteRange},
        EntryCase{"MinutesLetter", Field::Minutes, u"x", u"1", FontColor::Black, kMinuteDigits},
        EntryCase{"MinutesEmpty", Field::Minutes, u"", u"1", FontColor::Black, u""}),
    [](const auto& test) { return std::string(test.param.name); });

class NumericFieldsTest : public YandorTest {};

TEST_F(NumericFieldsTest, TypingPastTheWaitLimitOneCharacterAtATime) {
  app::TYandor& f = Create();
  std::u16string typed;
  for (char16_t c : std::u16string(u"60001")) {
    typed += c;
    Type(f.Edit1, typed);
    if (typed != u"60001") {
      EXPECT_EQ(f.Edit1.text(), typed);
      EXPECT_TRUE(shell.notices.empty()) << "after " << typed.size() << " characters";
    }
  }
  EXPECT_EQ(f.Edit1.text(), u"1");
  EXPECT_EQ(f.Label5.font_color(), FontColor::Red);
  EXPECT_EQ(shell.notices, (std::vector<fakes::Notice>{{u"Dikkat!", kWaitRange}}));
  EXPECT_EQ(desktop.beeps, 1);
}

TEST_F(NumericFieldsTest, ARedHintTurnsBlackAtTheNextGoodEntryOnly) {
  app::TYandor& f = Create();
  Type(f.Edit2, u"0");
  ASSERT_EQ(f.Label6.font_color(), FontColor::Red);
  Type(f.Edit2, u"10000000");
  EXPECT_EQ(f.Label6.font_color(), FontColor::Red);
  Type(f.Edit2, u"5000");
  EXPECT_EQ(f.Label6.font_color(), FontColor::Black);
  EXPECT_EQ(f.Label5.font_color(), FontColor::WindowText) << "the other hint is untouched";
}

TEST_F(NumericFieldsTest, ProgramSetTextsAreCheckedToo) {
  app::TYandor& f = Create();
  f.Edit1.SetText(u"x");
  EXPECT_EQ(f.Edit1.text(), u"500");
  EXPECT_EQ(desktop.beeps, 1);
}

}  // namespace
