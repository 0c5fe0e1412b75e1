#include "settings/end_action_choice.h"

#include <gtest/gtest.h>

#include "yandor_fixture.h"

namespace {

struct OptionCase {
  forms::RadioButton app::TYandor::*option;
  std::u16string status;
  bool minutes_enabled;
};

class EndActionChoiceTest : public YandorTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(EndActionChoiceTest, ConfirmsTheChoiceAndEnablesMinutesOnlyForTheDelayedShutdown) {
  app::TYandor& f = Create();
  // From the delayed shutdown, so every option has to set the minutes field itself.
  f.RadioButton5.UserClicked();
  (f.*GetParam().option).UserClicked();
  EXPECT_EQ(f.Label9.text(), GetParam().status);
  EXPECT_EQ(f.Edit3.enabled(), GetParam().minutes_enabled);
  EXPECT_EQ(f.Edit3.text(), u"1");
}

INSTANTIATE_TEST_SUITE_P(
    Options, EndActionChoiceTest,
    ::testing::Values(OptionCase{&app::TYandor::RadioButton1,
                                 u"Sistem Mesajı: Tekrar bitince bir işlem yapılmayacak.", false},
                      OptionCase{&app::TYandor::RadioButton2,
                                 u"Sistem Mesajı: Tekrar bitince haber verilecek.", false},
                      OptionCase{&app::TYandor::RadioButton3,
                                 u"Sistem Mesajı: Tekrar bitince bilgisayar kapanacak.", false},
                      OptionCase{&app::TYandor::RadioButton4,
                                 u"Sistem Mesajı: Tekrar bitince oyun kapanacak.", false},
                      OptionCase{&app::TYandor::RadioButton5,
                                 u"Sistem Mesajı: Verilen süre sonrasında bilgisyar kapanacak.",
                                 true}));

TEST_F(YandorTest, StartUpChoosesTheFirstOptionWithoutRunningAHandler) {
  app::TYandor& f = Create();
  EXPECT_TRUE(f.RadioButton1.checked());
  EXPECT_FALSE(f.Edit3.enabled());
  EXPECT_EQ(f.Label9.text(), u"Sistem Mesajı: Program açıldı.");
  f.RadioButton1.UserClicked();
  EXPECT_EQ(f.Label9.text(), u"Sistem Mesajı: Program açıldı.") << "already chosen: no event";
}

}  // namespace
