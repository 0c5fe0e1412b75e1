#pragma once
// Our stand-in in place of the system's shutdown program, so that a test can see what the
// program under test runs without anything being shut down.
//
// Wine loads its own built-in shutdown.exe whatever file lies in the system folder unless told
// otherwise: the session that scripts/e2e.sh starts sets WINEDLLOVERRIDES=...;shutdown.exe=n for
// every Wine process. Set in a running process, the variable would not reach its children.

#include <chrono>
#include <string>
#include <vector>

#include "polling.h"
#include "shutdown_log.h"

namespace e2e {

class ShutdownStub {
 public:
  // Puts the stub over <system folder>\shutdown.exe, points its log at a new file through this
  // process's environment (processes started later inherit it), then runs it once to prove that
  // it is the stub that runs. Throws std::runtime_error otherwise, before anything could run the
  // real one. Each run of the stub exits with `exit_code` (through E2E_SHUTDOWN_EXIT_CODE in the
  // same environment): 1314 (ERROR_PRIVILEGE_NOT_HELD) plays a system that refuses.
  explicit ShutdownStub(unsigned long exit_code = 0);
  // Removes the log; the stub stays in place, where it can only help.
  ~ShutdownStub();
  ShutdownStub(const ShutdownStub&) = delete;
  ShutdownStub& operator=(const ShutdownStub&) = delete;

  // Every run since the check, oldest first.
  std::vector<ShutdownCall> Calls() const;
  // Returns as soon as `count` runs are logged, or what there is at the deadline.
  std::vector<ShutdownCall> WaitForCalls(std::size_t count,
                                         std::chrono::milliseconds timeout = kPatience) const;

  // Where the program under test should ask for it: in the system folder.
  static std::wstring SystemShutdownPath();
  // Where it then runs, for a program of this build's kind: a 32-bit one on a 64-bit system is
  // sent from the system folder to the 32-bit one (SysWOW64), which the stub went to as well.
  static std::wstring RunShutdownPath();

 private:
  std::vector<ShutdownCall> AllCalls() const;

  std::wstring log_path_;
};

}  // namespace e2e
