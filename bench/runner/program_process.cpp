#include "program_process.h"

#include <vector>

#include "messages.h"
#include "polling.h"
#include "program_controls.h"
#include "top_windows.h"
#include "window_facts.h"

namespace bench {

ProgramProcess::ProgramProcess(const std::wstring& exe)
    : process_(std::make_unique<e2e::Process>(exe, std::vector<std::wstring>{})) {
  // This instance's window only: the other build's may be open beside it.
  window_ = e2e::WaitForTopWindow(
      {.window_class = std::string(kProgramWindowClass), .process_id = process_->id()});
  e2e::WaitUntil([&] { return e2e::IsVisible(window_); });
  e2e::Send(window_, WM_NULL);
}

ProgramProcess::~ProgramProcess() {
  if (!process_->IsRunning()) return;
  PostMessageW(window_, WM_CLOSE, 0, 0);
  if (!process_->WaitForExit(e2e::kPatience)) process_->Terminate();
}

}  // namespace bench
