#pragma once
// An in-memory desktop: top-level windows with a class and a title, and every message posted
// to them.

#include <optional>
#include <string>
#include <vector>

#include "fakes/event_log.h"
#include "platform/window_system.h"

namespace fakes {

struct FakeWindow {
  platform::WindowHandle handle;
  std::u16string class_name;
  std::u16string title;
  // What a post to it comes to: a full queue, a game with more rights than ours...
  platform::PostOutcome posts = platform::PostOutcome::Queued;
};

enum class Posted { KeyDown, Close };

struct PostedMessage {
  platform::WindowHandle window;
  Posted message;
  int virtual_key;  // 0 for a close
  bool operator==(const PostedMessage&) const = default;
};

class FakeWindowSystem : public platform::WindowSystem {
 public:
  // Opens a window on top of the others, as a newly created window is.
  platform::WindowHandle Open(std::u16string class_name, std::u16string title);
  void Close(platform::WindowHandle window);
  FakeWindow& Window(platform::WindowHandle window);

  std::vector<PostedMessage> posted;
  std::vector<std::int64_t> posted_at_us;  // when each of them was posted
  int shutdowns = 0;
  bool shutdown_starts = true;  // false: the shutdown program cannot be started
  // What the shutdown program started last exits with; none while it runs.
  std::optional<std::uint32_t> shutdown_exit_code = 0;
  int beeps = 0;
  bool kept_awake = false;          // what the program last asked of the system's sleep
  std::int64_t now_us = 1'000'000;  // the simulated clock, in microseconds
  std::u16string decimal_separator = u",";
  // The next reading of a title takes that long (a busy machine stalls inside a lookup).
  std::int64_t next_title_read_takes_us = 0;
  // The next key's post throws (out of memory, say), once.
  bool next_key_throws = false;
  EventLog* events = nullptr;  // shared with other fakes where the order across them counts

  void EnumerateTopLevelWindows(std::u16string_view class_name,
                                const std::function<void(platform::WindowHandle)>& visit) override;
  std::u16string ClassName(platform::WindowHandle window) override;
  std::u16string Title(platform::WindowHandle window) override;
  platform::PostOutcome PostKeyDown(platform::WindowHandle window, int virtual_key) override;
  platform::PostOutcome PostClose(platform::WindowHandle window) override;
  bool RunShutdown() override {
    ++shutdowns;
    shutdown_running_ = shutdown_starts;
    return shutdown_starts;
  }
  std::optional<std::uint32_t> ShutdownExitCode() override {
    if (!shutdown_running_ || !shutdown_exit_code) return std::nullopt;
    shutdown_running_ = false;
    return shutdown_exit_code;
  }
  void Beep() override { ++beeps; }
  void KeepSystemAwake(bool awake) override { kept_awake = awake; }
  std::int64_t NowUs() override { return now_us; }
  std::u16string DecimalSeparator() override { return decimal_separator; }

 private:
  FakeWindow* Find(platform::WindowHandle window);
  platform::PostOutcome Post(platform::WindowHandle window, Posted message, int virtual_key);

  std::vector<FakeWindow> windows_;  // top of the z-order first
  platform::WindowHandle next_handle_ = 0x100;
  bool shutdown_running_ = false;
};

}  // namespace fakes
