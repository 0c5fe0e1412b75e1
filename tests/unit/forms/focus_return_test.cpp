#include "forms/focus_return.h"

#include <gtest/gtest.h>

#include "forms/controls.h"
#include "yandor_fixture.h"

namespace {

struct SmallForm {
  forms::Window window{{.bounds = {0, 0, 300, 200}}};
  forms::GroupBox group{&window, {.bounds = {0, 0, 300, 100}}};
  forms::Edit field{&group, {.bounds = {10, 10, 50, 20}}};
  forms::Button button{&window, {.bounds = {10, 150, 80, 25}}};
};

TEST(FocusReturnTest, TheControlTheUserLeftGetsTheFocusBack) {
  SmallForm form;
  forms::FocusReturn focus;
  focus.Left(&form.field);
  EXPECT_EQ(focus.Back(false), &form.field);
  // Every time the window comes back, until it is left from elsewhere.
  EXPECT_EQ(focus.Back(false), &form.field);
  focus.Left(&form.button);
  EXPECT_EQ(focus.Back(false), &form.button);
}

TEST(FocusReturnTest, NothingLeftLeavesTheFocusToTheSystem) {
  SmallForm form;
  forms::FocusReturn focus;
  EXPECT_EQ(focus.Back(false), nullptr) << "never left";
  focus.Left(&form.field);
  focus.Left(nullptr);
  EXPECT_EQ(focus.Back(false), nullptr) << "left with the focus on none of ours";
}

TEST(FocusReturnTest, AControlOutOfReachNowIsNotFocused) {
  SmallForm form;
  forms::FocusReturn focus;
  focus.Left(&form.field);
  form.field.SetEnabled(false);
  EXPECT_EQ(focus.Back(false), nullptr) << "disabled meanwhile";
  form.field.SetEnabled(true);
  form.group.SetLeft(5000);
  EXPECT_EQ(focus.Back(false), nullptr) << "its group moved out of view";
  form.group.SetLeft(0);
  EXPECT_EQ(focus.Back(false), &form.field) << "in reach again";
}

TEST(FocusReturnTest, AWindowThatComesBackMinimisedFocusesNothing) {
  SmallForm form;
  forms::FocusReturn focus;
  focus.Left(&form.field);
  EXPECT_EQ(focus.Back(true), nullptr);
}

class FocusDuringARunTest : public YandorTest {};

TEST_F(FocusDuringARunTest, TheWaitFieldLeftBeforeARunIsOutOfReachDuringIt) {
  app::TYandor& f = Create();
  forms::FocusReturn focus;
  focus.Left(&f.Edit1);
  EXPECT_EQ(focus.Back(false), &f.Edit1);
  f.GroupBox2.SetLeft(5000);  // the running layout
  EXPECT_EQ(focus.Back(false), nullptr);
}

}  // namespace
