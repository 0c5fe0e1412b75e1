// The fake client's log format, written and read back.

#include <gtest/gtest.h>

#include <stdexcept>

#include "client_log.h"

namespace e2e {
namespace {

TEST(ClientLog, EventLinesReadBackAsWritten) {
  const ClientEvent cases[] = {
      {12345.678, "WM_KEYDOWN", 37, 0},
      {0.001, "WM_KEYDOWN", 0xFFFFFFFFFFFFFFFFull, -1},
      {987654321.5, "WM_KEYDOWN", 0x70, 0x7FFFFFFFFFFFFFFFll},
      {3.0, "WM_CLOSE", 0, 0},
  };
  for (const auto& written : cases) {
    const std::string line = FormatEventLine(written);
    SCOPED_TRACE(line);
    const auto log = ParseClientLog(line);
    ASSERT_EQ(log.events.size(), 1u);
    const ClientEvent& read = log.events.front();
    EXPECT_NEAR(read.t_ms, written.t_ms, 0.0005);
    EXPECT_EQ(read.message, written.message);
    EXPECT_EQ(read.wparam, written.wparam);
    EXPECT_EQ(read.lparam, written.lparam);
  }
}

TEST(ClientLog, ReadyLineGivesTheWindowAndEventsFollowInOrder) {
  const std::string text = FormatReadyLine(0x2004A) + FormatEventLine({1.5, "WM_KEYDOWN", 65, 0}) +
                           FormatEventLine({2.5, "WM_CLOSE", 0, 0});
  const auto log = ParseClientLog(text);
  EXPECT_EQ(log.ready_window, 0x2004Au);
  ASSERT_EQ(log.events.size(), 2u);
  EXPECT_EQ(log.events[0].wparam, 65u);
  EXPECT_EQ(log.events[1].message, "WM_CLOSE");
}

TEST(ClientLog, LineStillBeingWrittenIsLeftForLater) {
  const std::string whole = FormatEventLine({1.5, "WM_KEYDOWN", 65, 0});
  const auto log = ParseClientLog(whole + whole.substr(0, whole.size() / 2));
  EXPECT_EQ(log.events.size(), 1u);
}

TEST(ClientLog, UnreadableLinesAreErrors) {
  const std::string ready = FormatReadyLine(7);
  const std::string event = FormatEventLine({1.5, "WM_KEYDOWN", 65, 0});
  const std::string cases[] = {
      "garbage\n",
      "t_ms=1.0 WM_KEYDOWN wParam=x lParam=0\n",
      "t_ms=1.0 WM_KEYDOWN lParam=0\n",
      "t_ms=1.0 WM_KEYDOWN wParam=1 lParam=0 extra\n",
      "READY\n",
      event + ready,  // READY belongs before every event
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseClientLog(text), std::runtime_error);
  }
}

}  // namespace
}  // namespace e2e
