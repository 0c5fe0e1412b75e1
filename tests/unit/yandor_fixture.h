#pragma once
// The main window over a fake desktop, shell and timers, created once the test has opened the
// game clients it needs.

#include <gtest/gtest.h>

#include "app/yandor.h"
#include "fakes/fake_program.h"

class YandorTest : public ::testing::Test, protected fakes::FakeProgram {
 protected:
  platform::WindowHandle OpenClient(std::u16string title) {
    return desktop.Open(u"Ultima Online", std::move(title));
  }

  // Picks a key and a window through the controls, as the user would.
  void Choose(std::u16string_view key_label, int window_index = 0) {
    const auto& labels = form().ComboBox1.items();
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (labels[i] == key_label) form().ComboBox1.UserSelected(static_cast<int>(i));
    }
    form().ListBox1.UserSelected(window_index);
  }

  void Type(forms::Edit& edit, std::u16string_view text) {
    edit.UserChangedText(std::u16string(text));
  }

  std::vector<int> PostedKeys() const {
    std::vector<int> keys;
    for (const auto& message : desktop.posted) {
      if (message.message == fakes::Posted::KeyDown) keys.push_back(message.virtual_key);
    }
    return keys;
  }
};
