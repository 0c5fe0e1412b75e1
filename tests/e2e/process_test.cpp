// Starting and ending child processes.

#include <gtest/gtest.h>

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "child_process.h"
#include "paths.h"
#include "text.h"

namespace e2e {
namespace {

TEST(ChildProcess, CommandLineSplitsBackIntoTheSameArguments) {
  // Each entry needs its own quoting care: the empty one would vanish unquoted, and a backslash
  // run doubles only before a quote, so "ends with\" and "a\\b c" are treated differently.
  const std::vector<std::wstring> arguments = {
      L"plain",       L"",          L"two words",    L"Şahin İğdır", L"say \"hi\"",
      L"ends with\\", L"C:\\dir\\", L"\\\\\"quoted", L"tab\there",   L"a\\\\b c",
  };
  int count = 0;
  wchar_t** split =
      CommandLineToArgvW(BuildCommandLine(L"C:\\x y\\p.exe", arguments).c_str(), &count);
  ASSERT_NE(split, nullptr);
  // The program path takes split[0], hence one more; stopping here on a mismatch keeps the loop
  // below inside the array.
  ASSERT_EQ(count, static_cast<int>(arguments.size()) + 1);
  EXPECT_EQ(Utf8(split[0]), "C:\\x y\\p.exe");
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    EXPECT_EQ(Utf8(split[i + 1]), Utf8(arguments[i])) << "argument " << i;
  }
  LocalFree(split);
}

TEST(ChildProcess, ReportsTheExitCodeOfAProcessThatEnded) {
  // Without its log path the fake client refuses to run.
  Process process(FakeGameClientExe(), {});
  ASSERT_TRUE(process.WaitForExit(std::chrono::seconds(10)));
  EXPECT_FALSE(process.IsRunning());
  EXPECT_EQ(process.ExitCode(), 2u);
}

TEST(ChildProcess, DoesNotOutliveItsOwner) {
  DWORD id = 0;
  {
    // A log path keeps the client running, and NUL discards what it writes.
    Process process(FakeGameClientExe(), {L"--log", L"NUL"});
    id = process.id();
    EXPECT_TRUE(process.IsRunning());
    EXPECT_EQ(process.ExitCode(), std::nullopt);
  }
  // No handle means the process is already gone; an ended process that something still holds open
  // opens, but is signalled at once.
  HANDLE ended = OpenProcess(SYNCHRONIZE, FALSE, id);
  if (ended) {
    EXPECT_EQ(WaitForSingleObject(ended, 0), WAIT_OBJECT_0);
    CloseHandle(ended);
  }
}

}  // namespace
}  // namespace e2e
