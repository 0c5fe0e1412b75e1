#include "forms/controls.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using forms::ControlDesign;

struct RecordingPeer : forms::ControlPeer {
  void PropertyChanged(forms::Control&, forms::Property property) override {
    changes.push_back(property);
  }
  std::vector<forms::Property> changes;
};

TEST(EditTest, RaisesChangeOncePerRealChangeWhoeverMadeIt) {
  forms::Window window{{}};
  forms::Edit edit{&window, {.text = u"500"}};
  int changes = 0;
  edit.OnChange = [&] { ++changes; };

  edit.SetText(u"500");
  EXPECT_EQ(changes, 0);
  edit.SetText(u"60");
  EXPECT_EQ(changes, 1);
  edit.UserChangedText(u"600");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(edit.text(), u"600");
}

TEST(EditTest, CorrectionInsideTheHandlerRunsItAgainBeforeItReturns) {
  forms::Window window{{}};
  forms::Edit edit{&window, {.text = u"1"}};
  std::vector<std::u16string> seen;
  edit.OnChange = [&] {
    seen.push_back(edit.text());
    if (edit.text() == u"x") edit.SetText(u"500");
    seen.push_back(u"end " + edit.text());
  };
  edit.UserChangedText(u"x");
  EXPECT_EQ(seen, (std::vector<std::u16string>{u"x", u"500", u"end 500", u"end 500"}));
}

TEST(EditTest, ProgramTextReachesThePeerButTypedTextDoesNot) {
  forms::Window window{{}};
  forms::Edit edit{&window, {.text = u"1"}};
  RecordingPeer peer;
  edit.BindPeer(&peer);
  edit.UserChangedText(u"12");
  EXPECT_TRUE(peer.changes.empty());
  edit.SetText(u"1");
  EXPECT_EQ(peer.changes, std::vector<forms::Property>{forms::Property::Text});
}

TEST(EditTest, AMarkAsksThePeerAndLastsUntilTheTextChanges) {
  forms::Window window{{}};
  forms::Edit edit{&window, {.text = u"1"}};
  RecordingPeer peer;
  edit.BindPeer(&peer);
  edit.SelectAll();
  EXPECT_TRUE(edit.whole_text_selected());
  EXPECT_EQ(peer.changes, std::vector<forms::Property>{forms::Property::Selection});
  edit.UserChangedText(u"12");
  EXPECT_FALSE(edit.whole_text_selected()) << "typed over";
  edit.SelectAll();
  edit.SetText(u"500");
  EXPECT_FALSE(edit.whole_text_selected()) << "a new text of the program's";
}

TEST(RadioButtonTest, ChoosingOneClearsTheOthersOfItsGroupOnly) {
  forms::Window window{{}};
  forms::GroupBox group{&window, {}};
  forms::RadioButton first{&group, {}, true};
  forms::RadioButton second{&group, {}};
  forms::GroupBox other_group{&window, {}};
  forms::RadioButton elsewhere{&other_group, {}, true};
  int clicks = 0;
  second.OnClick = [&] { ++clicks; };

  second.UserClicked();
  second.UserClicked();
  EXPECT_FALSE(first.checked());
  EXPECT_TRUE(second.checked());
  EXPECT_TRUE(elsewhere.checked());
  EXPECT_EQ(clicks, 1) << "raised only when the option becomes the chosen one";
}

TEST(ButtonTest, DisabledButtonIgnoresClicks) {
  forms::Window window{{}};
  forms::Button button{&window, {.enabled = false}};
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  button.Click();
  EXPECT_EQ(clicks, 0);
  button.SetEnabled(true);
  button.Click();
  EXPECT_EQ(clicks, 1);
}

TEST(ProgressBarTest, NeverShowsAPositionOutsideItsRange) {
  forms::Window window{{}};
  forms::ProgressBar bar{&window, {}, 500};
  bar.SetPosition(512);
  EXPECT_EQ(bar.position(), 500);
  bar.SetPosition(-3);
  EXPECT_EQ(bar.position(), 0);
  bar.SetPosition(400);
  bar.SetMaximum(100);
  EXPECT_EQ(bar.position(), 100);
}

TEST(ListBoxTest, SelectionOutsideTheItemsReadsAsNoChoice) {
  forms::Window window{{}};
  forms::ListBox list{&window, {}};
  list.AddRange({u"A"});
  int clicks = 0;
  list.OnClick = [&] { ++clicks; };
  list.UserSelected(0);
  ASSERT_NE(list.SelectedItem(), nullptr);
  EXPECT_EQ(*list.SelectedItem(), u"A");
  list.UserSelected(-1);
  EXPECT_EQ(list.SelectedItem(), nullptr);
  list.UserSelected(0);
  list.Clear();
  EXPECT_EQ(list.SelectedItem(), nullptr);
  EXPECT_EQ(clicks, 3);
}

}  // namespace
