#include "app/readiness.h"

#include <gtest/gtest.h>

#include "yandor_fixture.h"

namespace {

struct ReadinessCase {
  std::int32_t key_chosen;
  std::int32_t window_chosen;
  bool start_enabled;
};

class ReadinessTest : public YandorTest, public ::testing::WithParamInterface<ReadinessCase> {};

TEST_P(ReadinessTest, StartNeedsBothChoices) {
  app::TYandor& f = Create();
  f.flags = {GetParam().key_chosen, GetParam().window_chosen};
  app::UpdateStartButton(f);
  EXPECT_EQ(f.Button1.enabled(), GetParam().start_enabled);
}

INSTANTIATE_TEST_SUITE_P(Flags, ReadinessTest,
                         ::testing::Values(ReadinessCase{0, 0, false}, ReadinessCase{1, 0, false},
                                           ReadinessCase{0, 1, false}, ReadinessCase{1, 1, true},
                                           ReadinessCase{2, 1, false}),
                         [](const ::testing::TestParamInfo<ReadinessCase>& param_info) {
                           return "Key" + std::to_string(param_info.param.key_chosen) + "Window" +
                                  std::to_string(param_info.param.window_chosen);
                         });

class ReadyToStartTest : public YandorTest {};

TEST_F(ReadyToStartTest, StartIsEnabledByWhicheverChoiceComesLast) {
  OpenClient(u"A");
  app::TYandor& f = Create();
  f.ListBox1.UserSelected(0);
  EXPECT_FALSE(f.Button1.enabled());
  f.ComboBox1.UserSelected(0);
  EXPECT_TRUE(f.Button1.enabled()) << "the window was chosen before the key";
}

TEST_F(ReadyToStartTest, StartIsDisabledAtStartUpEvenWithClientsOpen) {
  OpenClient(u"A");
  app::TYandor& f = Create();
  EXPECT_FALSE(f.Button1.enabled());
  EXPECT_EQ(f.Label9.text(), u"Sistem Mesajı: Program açıldı.");
}

}  // namespace
