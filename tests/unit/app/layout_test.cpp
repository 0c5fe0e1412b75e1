#include "app/layout.h"

#include <gtest/gtest.h>

#include "yandor_fixture.h"

namespace {

struct Arrangement {
  forms::Bounds group1, window, button1, label9, group2, group3;
  bool operator==(const Arrangement&) const = default;
};

Arrangement Read(app::TYandor& f) {
  return {f.GroupBox1.bounds(), f.Form.bounds(),      f.Button1.bounds(),
          f.Label9.bounds(),    f.GroupBox2.bounds(), f.GroupBox3.bounds()};
}

class LayoutTest : public YandorTest {};

TEST_F(LayoutTest, StartsInTheSettingsLayoutAsDesigned) {
  app::TYandor& f = Create();
  EXPECT_EQ(Read(f), (Arrangement{{4, 4, 437, 277},
                                  {0, 0, 446, 284},
                                  {8, 232, 417, 25},
                                  {8, 259, 150, 12},
                                  {8, 19, 417, 206},
                                  {5000, 19, 225, 121}}));
}

TEST_F(LayoutTest, RunningLayoutShowsTheSummaryInASmallerWindow) {
  app::TYandor& f = Create();
  app::ApplyRunningLayout(f);
  EXPECT_EQ(Read(f), (Arrangement{{4, 4, 241, 189},
                                  {0, 0, 247, 197},
                                  {8, 144, 225, 25},
                                  {8, 171, 150, 12},
                                  {5000, 19, 417, 206},
                                  {8, 19, 225, 121}}));
}

TEST_F(LayoutTest, SwitchingBackRestoresEverySettingsValue) {
  app::TYandor& f = Create();
  const Arrangement designed = Read(f);
  app::ApplyRunningLayout(f);
  app::ApplySettingsLayout(f);
  EXPECT_EQ(Read(f), designed);
}

}  // namespace
