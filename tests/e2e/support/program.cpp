#include "program.h"

#include "messages.h"
#include "paths.h"
#include "polling.h"
#include "top_windows.h"
#include "window_facts.h"

namespace e2e {

Program::Program()
    : process_(std::make_unique<Process>(ProgramExe(), std::vector<std::wstring>{})) {
  // Only this instance's window: one left over from an earlier test must not answer for it.
  window_ = WaitForTopWindow({.window_class = "TYandor", .process_id = process_->id()});
  // Shown and answering: the creation work is done and the message loop runs.
  WaitUntil([&] { return IsVisible(window_); });
  Sync();
}

Program::~Program() {
  if (!process_->IsRunning()) return;
  PostMessageW(window_, WM_CLOSE, 0, 0);
  if (!process_->WaitForExit(kPatience)) process_->Terminate();
}

void Program::Sync() const { Send(window_, WM_NULL); }

}  // namespace e2e
