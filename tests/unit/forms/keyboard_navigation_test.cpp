#include "forms/keyboard_navigation.h"

#include <gtest/gtest.h>

#include <vector>

#include "forms/controls.h"
#include "forms/tab_order.h"
#include "forms/visibility.h"
#include "yandor_fixture.h"

namespace {

using forms::Control;
using forms::NavigationKey;

class KeyboardNavigationTest : public YandorTest {};

TEST_F(KeyboardNavigationTest, TabOrderFollowsTheDesignButMeetsAnOptionBeforeTheFieldOnItsCaption) {
  app::TYandor& f = Create();
  EXPECT_EQ(forms::TabOrder(f.Form),
            (std::vector<Control*>{
                &f.ComboBox1, &f.Edit1, &f.Edit2, &f.RadioButton1, &f.RadioButton2, &f.RadioButton4,
                &f.RadioButton3, &f.RadioButton5, &f.Edit3, &f.ListBox1, &f.Button2, &f.Button1}));
}

TEST(TabOrderTest, OnlyAnOverlappedSiblingThatBeginsFurtherLeftGoesFirst) {
  forms::Window window{{.bounds = {0, 0, 300, 300}}};
  forms::GroupBox group{&window, {.bounds = {0, 0, 300, 300}}};
  forms::Edit on_the_right{&group, {.bounds = {50, 0, 20, 20}}};
  forms::Button behind_starting_left{&group, {.bounds = {40, 5, 100, 20}}};
  forms::Edit front_starting_left{&group, {.bounds = {0, 50, 20, 20}}};
  forms::Button behind_starting_right{&group, {.bounds = {10, 55, 100, 20}}};
  forms::Edit apart{&group, {.bounds = {200, 200, 20, 20}}};
  forms::Button left_but_elsewhere{&group, {.bounds = {0, 250, 20, 20}}};
  EXPECT_EQ(forms::TabOrder(window),
            (std::vector<Control*>{&behind_starting_left, &on_the_right, &front_starting_left,
                                   &behind_starting_right, &apart, &left_but_elsewhere}));
}

TEST_F(KeyboardNavigationTest, TabSkipsWhatIsDisabledOutOfViewOrAnOptionNotChosen) {
  app::TYandor& f = Create();
  auto tab = [&](Control* from, NavigationKey key = NavigationKey::Tab) {
    const forms::Navigation moved = forms::Navigate(f.Form, from, key);
    EXPECT_TRUE(moved.handled);
    return moved.focus;
  };
  EXPECT_EQ(tab(nullptr), &f.ComboBox1) << "from the window itself: the first control";
  EXPECT_EQ(tab(nullptr, NavigationKey::ShiftTab), &f.Button2) << "Start is still disabled";
  EXPECT_EQ(tab(&f.Edit2), &f.RadioButton1) << "the chosen option stands for its group";
  EXPECT_EQ(tab(&f.RadioButton1), &f.ListBox1) << "the minutes field is disabled";
  f.RadioButton5.UserClicked();
  EXPECT_EQ(tab(&f.Edit2), &f.RadioButton5);
  EXPECT_EQ(tab(&f.RadioButton5), &f.Edit3);
  EXPECT_EQ(tab(&f.ComboBox1, NavigationKey::ShiftTab), &f.Button2) << "round the start";
  f.Button1.SetEnabled(true);
  EXPECT_EQ(tab(&f.Button1), &f.ComboBox1) << "round the end";
  f.GroupBox2.SetLeft(5000);  // the running layout
  EXPECT_EQ(tab(&f.Button1), &f.Button1) << "the settings are out of reach with their group";
}

TEST_F(KeyboardNavigationTest, EnterPressesTheFocusedButtonOnly) {
  app::TYandor& f = Create();
  int clicks = 0;
  f.Button2.OnClick = [&] { ++clicks; };
  EXPECT_TRUE(forms::Navigate(f.Form, &f.Button2, NavigationKey::Enter).handled);
  EXPECT_EQ(clicks, 1);
  f.Button2.SetEnabled(false);
  EXPECT_TRUE(forms::Navigate(f.Form, &f.Button2, NavigationKey::Enter).handled)
      << "a disabled button swallows Enter";
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(forms::Navigate(f.Form, &f.Edit1, NavigationKey::Enter).handled);
  EXPECT_FALSE(forms::Navigate(f.Form, nullptr, NavigationKey::Enter).handled);
}

TEST_F(KeyboardNavigationTest, ArrowsWalkTheOptionGroupOnScreenAndChoose) {
  app::TYandor& f = Create();
  const forms::Navigation down = forms::Navigate(f.Form, &f.RadioButton1, NavigationKey::Down);
  EXPECT_TRUE(down.handled);
  EXPECT_EQ(down.focus, &f.RadioButton2);
  EXPECT_TRUE(f.RadioButton2.checked());
  EXPECT_EQ(f.Label9.text(), u"Sistem Mesajı: Tekrar bitince haber verilecek.")
      << "chosen as by a click";
  EXPECT_EQ(forms::Navigate(f.Form, &f.RadioButton2, NavigationKey::Right).focus, &f.RadioButton4);
  EXPECT_EQ(forms::Navigate(f.Form, &f.RadioButton1, NavigationKey::Up).focus, &f.RadioButton5)
      << "round the start, in screen order";
  EXPECT_EQ(forms::Navigate(f.Form, &f.RadioButton5, NavigationKey::Left).focus, &f.RadioButton3);
  EXPECT_FALSE(forms::Navigate(f.Form, &f.Edit1, NavigationKey::Down).handled)
      << "the field keeps its arrows";
}

TEST_F(KeyboardNavigationTest, ArrowsPassOverDisabledOptionsEvenTheFocusedOne) {
  app::TYandor& f = Create();
  f.RadioButton2.SetEnabled(false);
  EXPECT_EQ(forms::Navigate(f.Form, &f.RadioButton1, NavigationKey::Down).focus, &f.RadioButton4);
  f.RadioButton5.SetEnabled(false);
  EXPECT_EQ(forms::Navigate(f.Form, &f.RadioButton5, NavigationKey::Down).focus, &f.RadioButton1)
      << "from a disabled option, the walk stays within its group";
  EXPECT_EQ(forms::Navigate(f.Form, &f.RadioButton5, NavigationKey::Up).focus, &f.RadioButton3);
}

struct ReachCase {
  const char* name;
  forms::Bounds control;
  forms::Bounds container;
  bool enabled;
  bool in_view;
  bool reachable;
};

class ReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ReachTest, OutOfViewIsOutOfReach) {
  const ReachCase& c = GetParam();
  forms::Window window{{.bounds = {0, 0, 400, 300}}};
  forms::GroupBox group{&window, {.bounds = c.container}};
  forms::Button button{&group, {.bounds = c.control, .enabled = c.enabled}};
  EXPECT_EQ(forms::InView(button), c.in_view);
  EXPECT_EQ(forms::Reachable(button), c.reachable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReachTest,
    ::testing::Values(
        ReachCase{"Inside", {8, 8, 50, 20}, {8, 8, 200, 100}, true, true, true},
        ReachCase{"Disabled", {8, 8, 50, 20}, {8, 8, 200, 100}, false, true, false},
        ReachCase{"PastTheRight", {200, 8, 50, 20}, {8, 8, 200, 100}, true, false, false},
        ReachCase{"PastTheBottom", {8, 100, 50, 20}, {8, 8, 200, 100}, true, false, false},
        ReachCase{"PartlyInside", {199, 99, 50, 20}, {8, 8, 200, 100}, true, true, true},
        ReachCase{"InAGroupOutOfView", {8, 8, 50, 20}, {5000, 8, 200, 100}, true, true, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
