// The fake game client, seen from outside as the program sees game clients.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fake_client.h"
#include "monotonic_clock.h"
#include "top_windows.h"
#include "window_facts.h"

namespace e2e {
namespace {

std::vector<std::string> TitlesOf(const std::vector<HWND>& windows) {
  std::vector<std::string> titles;
  for (HWND window : windows) titles.push_back(TextOf(window));
  std::sort(titles.begin(), titles.end());
  return titles;
}

TEST(FakeClient, IsATopLevelWindowWithItsClassAndTitle) {
  FakeClient turkish("Şahin İğdır");
  FakeClient plain("B");
  FakeClient untitled("");
  FakeClient look_alike("A", "Other");

  EXPECT_EQ(ClassNameOf(turkish.window()), "Ultima Online");
  EXPECT_EQ(TextOf(turkish.window()), "Şahin İğdır");
  EXPECT_EQ(TextOf(untitled.window()), "");
  EXPECT_EQ(ClassNameOf(look_alike.window()), "Other");
  EXPECT_EQ(TitlesOf(FindTopWindows({.window_class = "Ultima Online"})),
            (std::vector<std::string>{"", "B", "Şahin İğdır"}));
  EXPECT_EQ(FindTopWindows({.window_class = "Other"}), std::vector<HWND>{look_alike.window()});
  EXPECT_EQ(FindTopWindows({.title = "Şahin İğdır"}), std::vector<HWND>{turkish.window()});
}

// scripts/e2e.sh with E2E_CLIENT_BUILD names the kind of that build's client; a client of the
// driver's own kind in its place would leave the messages between the two kinds untested.
TEST(FakeClient, RunsAsTheKindOfProgramTheRunAsksFor) {
  const char* bits = std::getenv("E2E_FAKE_GAME_CLIENT_BITS");
  if (bits == nullptr) GTEST_SKIP() << "this run uses its own build's client";
  BOOL driver_on_wow64 = FALSE;
  ASSERT_TRUE(IsWow64Process(GetCurrentProcess(), &driver_on_wow64));
  if (sizeof(void*) != 8 && !driver_on_wow64) GTEST_SKIP() << "a 32-bit system runs one kind";

  const FakeClient client("Tür");
  DWORD process_id = 0;
  GetWindowThreadProcessId(client.window(), &process_id);
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
  ASSERT_NE(process, nullptr);
  BOOL client_on_wow64 = FALSE;
  const BOOL asked = IsWow64Process(process, &client_on_wow64);
  CloseHandle(process);
  ASSERT_TRUE(asked);
  // On a 64-bit system a 32-bit program, and only that, runs on WOW64.
  EXPECT_EQ(client_on_wow64 != FALSE, std::string_view(bits) == "32") << "asked for " << bits;
}

TEST(FakeClient, LogsPostedKeyDownsExactlyAndInOrder) {
  struct Posted {
    WPARAM wparam;
    LPARAM lparam;
  };
  const Posted posted[] = {{VK_LEFT, 0}, {'A', 0x001E0001}, {VK_F12, -1}, {VK_LEFT, 0}};
  FakeClient client("A");
  const double before = MonotonicNowMs();
  for (const auto& key : posted) PostMessageW(client.window(), WM_KEYDOWN, key.wparam, key.lparam);

  const auto events = client.WaitForEvents(std::size(posted));
  const double after = MonotonicNowMs();
  ASSERT_EQ(events.size(), std::size(posted));
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].message, "WM_KEYDOWN");
    EXPECT_EQ(events[i].wparam, posted[i].wparam);
    EXPECT_EQ(events[i].lparam, posted[i].lparam);
    // Stamped on the clock the test reads, so tests can relate the two.
    EXPECT_GE(events[i].t_ms, before);
    EXPECT_LE(events[i].t_ms, after);
  }
}

TEST(FakeClient, LogsTheCloseMessageAndEnds) {
  FakeClient client("A");
  PostMessageW(client.window(), WM_KEYDOWN, VK_SPACE, 0);
  ASSERT_TRUE(client.Close());

  EXPECT_FALSE(client.IsRunning());
  const auto events = client.Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events.back().message, "WM_CLOSE");
  EXPECT_TRUE(FindTopWindows({.window_class = "Ultima Online"}).empty());
}

}  // namespace
}  // namespace e2e
