// The fake game client, seen from outside as the program sees game clients.

#include <gtest/gtest.h>

#include <algorithm>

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
