#include "shutdown_stub.h"

#include <windows.h>

#include <stdexcept>
#include <string>

#include "child_process.h"
#include "paths.h"
#include "shared_files.h"
#include "text.h"

namespace e2e {
namespace {

constexpr wchar_t kCheckArgument[] = L"--e2e-check";

// Copied only when it differs, so a stub left by an earlier test is kept as it is.
void PutStubInPlace() {
  const std::wstring stub = ShutdownStubExe();
  const std::wstring target = ShutdownStub::SystemShutdownPath();
  const std::string wanted = ReadSharedFile(stub);
  if (wanted.empty()) throw std::runtime_error("cannot read the stub " + Utf8(stub));
  if (ReadSharedFile(target) == wanted) return;
  if (!CopyFileW(stub.c_str(), target.c_str(), FALSE)) {
    throw std::runtime_error("cannot put the stub at " + Utf8(target) + " (error " +
                             std::to_string(GetLastError()) + ")");
  }
}

}  // namespace

std::wstring ShutdownStub::SystemShutdownPath() {
  wchar_t directory[MAX_PATH];
  const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) throw std::runtime_error("no system folder");
  return std::wstring(directory, length) + L"\\shutdown.exe";
}

std::wstring ShutdownStub::RunShutdownPath() {
  BOOL on_wow64 = FALSE;
  if (!IsWow64Process(GetCurrentProcess(), &on_wow64)) throw std::runtime_error("no WOW64 answer");
  if (!on_wow64) return SystemShutdownPath();
  wchar_t directory[MAX_PATH];
  const UINT length = GetSystemWow64DirectoryW(directory, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) throw std::runtime_error("no 32-bit system folder");
  return std::wstring(directory, length) + L"\\shutdown.exe";
}

ShutdownStub::ShutdownStub(unsigned long exit_code) : log_path_(NewTempLogPath(L"shutdown_stub")) {
  DeleteFileW(log_path_.c_str());
  PutStubInPlace();
  SetEnvironmentVariableW(L"E2E_SHUTDOWN_LOG", log_path_.c_str());
  SetEnvironmentVariableW(L"E2E_SHUTDOWN_EXIT_CODE", std::to_wstring(exit_code).c_str());

  const Process check(SystemShutdownPath(), {kCheckArgument});
  const bool ended = check.WaitForExit(kPatience);
  const auto calls = AllCalls();
  if (ended && check.ExitCode() != exit_code) {
    throw std::runtime_error("the stub exited with " +
                             std::to_string(check.ExitCode().value_or(0)) + ", not the " +
                             std::to_string(exit_code) + " asked for");
  }
  if (!ended || calls.size() != 1 || calls.front().args != Utf8(kCheckArgument)) {
    throw std::runtime_error(
        "the system's shutdown program is not the stub: Wine ran its own (the session needs "
        "WINEDLLOVERRIDES with shutdown.exe=n, as scripts/wine-session.sh sets)");
  }
}

ShutdownStub::~ShutdownStub() {
  SetEnvironmentVariableW(L"E2E_SHUTDOWN_LOG", nullptr);
  SetEnvironmentVariableW(L"E2E_SHUTDOWN_EXIT_CODE", nullptr);
  DeleteFileW(log_path_.c_str());
}

std::vector<ShutdownCall> ShutdownStub::AllCalls() const {
  return ParseShutdownLog(ReadSharedFile(log_path_));
}

std::vector<ShutdownCall> ShutdownStub::Calls() const {
  auto calls = AllCalls();
  // The first run is the constructor's check.
  if (!calls.empty()) calls.erase(calls.begin());
  return calls;
}

std::vector<ShutdownCall> ShutdownStub::WaitForCalls(std::size_t count,
                                                     std::chrono::milliseconds timeout) const {
  std::vector<ShutdownCall> calls;
  WaitUntil(
      [&] {
        calls = Calls();
        return calls.size() >= count;
      },
      timeout);
  return calls;
}

}  // namespace e2e
