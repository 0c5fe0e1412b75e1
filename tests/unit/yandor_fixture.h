#pragma once
// The main window over a fake desktop and shell, created once the test has opened the game
// clients it needs.

#include <gtest/gtest.h>

#include <memory>

#include "app/yandor.h"
#include "fakes/fake_shell.h"
#include "fakes/fake_window_system.h"

class YandorTest : public ::testing::Test {
 protected:
  app::TYandor& Create() {
    form_ = std::make_unique<app::TYandor>(desktop, shell);
    form_->FormCreate();
    return *form_;
  }
  app::TYandor& form() { return *form_; }

  platform::WindowHandle OpenClient(std::u16string title) {
    return desktop.Open(u"Ultima Online", std::move(title));
  }

  fakes::FakeWindowSystem desktop;
  fakes::FakeShell shell;

 private:
  std::unique_ptr<app::TYandor> form_;
};
