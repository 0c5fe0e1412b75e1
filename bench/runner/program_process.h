#pragma once
// One instance of the program from a given build, started for a measurement and closed after
// it: the 64-bit build and the 32-bit one are measured side by side.

#include <windows.h>

#include <memory>
#include <string>

#include "child_process.h"

namespace bench {

class ProgramProcess {
 public:
  // Returns once the main window is shown and answering; throws std::runtime_error if it does
  // not appear.
  explicit ProgramProcess(const std::wstring& exe);
  // Closes the main window as a user would; ends the process if that does not work.
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  HWND window() const { return window_; }

 private:
  std::unique_ptr<e2e::Process> process_;
  HWND window_ = nullptr;
};

}  // namespace bench
