#pragma once
// A child process that cannot outlive the test that started it.

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Quotes one argument so that CommandLineToArgvW and the C runtime read it back unchanged.
std::wstring QuoteArgument(const std::wstring& argument);
std::wstring BuildCommandLine(const std::wstring& exe, const std::vector<std::wstring>& arguments);

class Process {
 public:
  // Throws std::runtime_error when the process cannot be created.
  Process(const std::wstring& exe, const std::vector<std::wstring>& arguments);
  // Ends the process if it still runs.
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  DWORD id() const { return id_; }
  bool IsRunning() const;
  bool WaitForExit(std::chrono::milliseconds timeout) const;
  // Empty while the process runs.
  std::optional<DWORD> ExitCode() const;
  void Terminate();

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

}  // namespace e2e
