#pragma once
// The program under test, started fresh for each test and closed after it.

#include <windows.h>

#include <memory>

#include "child_process.h"

namespace e2e {

class Program {
 public:
  // Returns once the main window exists; throws std::runtime_error if it does not appear.
  Program();
  // Closes the main window as a user would; ends the process if that does not work.
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  HWND window() const { return window_; }
  DWORD process_id() const { return process_->id(); }
  bool IsRunning() const { return process_->IsRunning(); }
  // Returns once the program's thread is back reading its messages, so what it did on a
  // message sent before has been done.
  void Sync() const;

 private:
  std::unique_ptr<Process> process_;
  HWND window_ = nullptr;
};

}  // namespace e2e
