#include "child_process.h"

#include <stdexcept>

#include "text.h"

namespace e2e {
namespace {

constexpr UINT kTerminatedByTest = 0xE2E;
// Wine now and then refuses to start a process with ERROR_INTERNAL_ERROR, more often on a loaded
// machine; the same call a few hundred milliseconds later succeeds (see shared/wine-notes.md).
constexpr DWORD kRefusedByWine = ERROR_INTERNAL_ERROR;  // 1359
constexpr DWORD kPauseBeforeAnotherTryMs = 400;

// Every child joins this job, so even a crashed test process takes its children with it.
HANDLE ChildrenJob() {
  static const HANDLE job = [] {
    HANDLE created = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (created) {
      SetInformationJobObject(created, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    }
    return created;
  }();
  return job;
}

}  // namespace

std::wstring QuoteArgument(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count double only in front of a quote.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    quoted += c;
    backslashes = 0;
  }
  quoted.append(backslashes * 2, L'\\');
  quoted += L'"';
  return quoted;
}

std::wstring BuildCommandLine(const std::wstring& exe, const std::vector<std::wstring>& arguments) {
  // The program name is read without backslash escapes, so it is only put in quotes.
  std::wstring command_line = L"\"" + exe + L"\"";
  for (const auto& argument : arguments) command_line += L" " + QuoteArgument(argument);
  return command_line;
}

Process::Process(const std::wstring& exe, const std::vector<std::wstring>& arguments) {
  const std::wstring command_line = BuildCommandLine(exe, arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  const auto create = [&] {
    // CreateProcessW may write to the command line, so each try gets it afresh.
    std::wstring writable = command_line;
    return CreateProcessW(exe.c_str(), writable.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                          nullptr, nullptr, &startup, &info) != FALSE;
  };
  bool created = create();
  DWORD error = created ? 0 : GetLastError();
  if (!created && error == kRefusedByWine) {
    Sleep(kPauseBeforeAnotherTryMs);
    created = create();
    error = created ? 0 : GetLastError();
  }
  if (!created) {
    throw std::runtime_error("cannot start " + Utf8(exe) + " (error " + std::to_string(error) +
                             ")");
  }
  // Joined before it runs, so none of its own children escape the job either.
  if (HANDLE job = ChildrenJob()) AssignProcessToJobObject(job, info.hProcess);
  ResumeThread(info.hThread);
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  id_ = info.dwProcessId;
}

Process::~Process() {
  Terminate();
  CloseHandle(process_);
}

bool Process::IsRunning() const { return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

bool Process::WaitForExit(std::chrono::milliseconds timeout) const {
  return WaitForSingleObject(process_, static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
}

std::optional<DWORD> Process::ExitCode() const {
  if (IsRunning()) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return code;
}

void Process::Terminate() {
  if (!IsRunning()) return;
  TerminateProcess(process_, kTerminatedByTest);
  WaitForSingleObject(process_, 5000);
}

}  // namespace e2e
