#pragma once
// The whole core over the fakes, wired as the program wires it: the main window on an in-memory
// desktop, shell and simulated clock.

#include <memory>

#include "app/yandor.h"
#include "fakes/fake_shell.h"
#include "fakes/fake_timers.h"
#include "fakes/fake_window_system.h"

namespace fakes {

class FakeProgram {
 public:
  // Creates the main window and raises its creation event, once the desktop holds the game
  // clients the caller wants listed.
  app::TYandor& Create();
  app::TYandor& form() { return *form_; }

  FakeWindowSystem desktop;
  FakeShell shell;
  FakeTimers timers{desktop};

 private:
  std::unique_ptr<app::TYandor> form_;
};

}  // namespace fakes
