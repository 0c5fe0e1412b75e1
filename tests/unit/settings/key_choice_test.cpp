#include "settings/key_choice.h"

#include <gtest/gtest.h>

#include <set>

#include "app/key_table.h"
#include "yandor_fixture.h"

namespace {

TEST(KeyTableTest, OffersTheKeysInTheirOrderWithTheirCodes) {
  const std::vector<std::u16string> labels = app::KeyLabels();
  const std::vector<std::u16string> first_labels(labels.begin(), labels.begin() + 16);
  EXPECT_EQ(first_labels,
            (std::vector<std::u16string>{u"Home", u"Instert", u"PAGE DOWN", u"PAGE UP", u"PAUSE",
                                         u"SPACE", u"BACKSPACE", u"TAB", u"DELETE", u"END",
                                         u"ENTER", u"ESC", u"SOL", u"SAG", u"UST", u"ASSAGI"}));
  const std::vector<int> first_codes = {36, 45, 34, 33, 19, 32, 8,  9,
                                        46, 35, 13, 27, 37, 39, 38, 40};
  for (std::size_t i = 0; i < first_codes.size(); ++i) {
    EXPECT_EQ(app::kKeyTable[i].code, first_codes[i]) << i;
  }
  for (int n = 1; n <= 12; ++n) {
    const app::Key& key = app::kKeyTable[static_cast<std::size_t>(15 + n)];
    EXPECT_EQ(key.label,
              u"F" + std::u16string(n >= 10 ? u"1" : u"") + static_cast<char16_t>(u'0' + n % 10));
    EXPECT_EQ(key.code, 111 + n);
  }
  for (int n = 0; n <= 9; ++n) {
    const app::Key& key = app::kKeyTable[static_cast<std::size_t>(28 + n)];
    EXPECT_EQ(key.label, u"Numpad " + std::u16string(1, static_cast<char16_t>(u'0' + n)));
    EXPECT_EQ(key.code, 96 + n);
  }
}

TEST(KeyTableTest, CodeTextsAreParallelToTheLabels) {
  const auto codes = app::KeyCodeTexts();
  ASSERT_EQ(codes.size(), app::kKeyTable.size());
  EXPECT_EQ(codes[12], u"37");
  EXPECT_EQ(codes[37], u"105");
  EXPECT_EQ(std::set<std::u16string>(codes.begin(), codes.end()).size(), codes.size());
}

class KeyChoiceTest : public YandorTest {};

TEST_F(KeyChoiceTest, NothingIsChosenAtStartUp) {
  app::TYandor& f = Create();
  EXPECT_EQ(f.ComboBox1.item_index(), -1);
  EXPECT_EQ(f.ComboBox1.items(), app::KeyLabels());
  EXPECT_EQ(f.flags.KeyChosen, 0);
}

TEST_F(KeyChoiceTest, PickingAKeyNamesItAndWithAWindowEnablesStart) {
  OpenClient(u"A");
  app::TYandor& f = Create();
  f.ComboBox1.UserSelected(12);
  EXPECT_EQ(f.flags.KeyChosen, 1);
  EXPECT_EQ(f.Label9.text(), u"Sistem Mesajı: SOL tuşu seçildi.");
  EXPECT_FALSE(f.Button1.enabled()) << "a key alone is not enough";
  f.ListBox1.UserSelected(0);
  EXPECT_TRUE(f.Button1.enabled());
  f.ComboBox1.UserSelected(37);
  EXPECT_EQ(f.Label9.text(), u"Sistem Mesajı: Numpad 9 tuşu seçildi.");
  EXPECT_TRUE(f.Button1.enabled());
}

}  // namespace
