#include "fakes/fake_program.h"

#include "wiring/event_handlers.h"

namespace fakes {

app::TYandor& FakeProgram::Create() {
  form_ = std::make_unique<app::TYandor>(desktop, shell);
  wiring::ConnectEventHandlers(*form_);
  timers.Bind(form_->Timer1);
  timers.Bind(form_->Timer3);
  timers.Bind(form_->Timer4);
  timers.Bind(form_->NoticeTimer);
  timers.Bind(form_->ShutdownWatchTimer);
  // As the real window does, the shell reports back what it was asked to do.
  shell.on_minimised = [this] { form_->FormMinimised(); };
  shell.on_restored = [this] { form_->FormRestored(); };
  timers.between_ticks = [this] { shell.RunWorkLeft(); };
  form_->FormCreate();
  return *form_;
}

}  // namespace fakes
