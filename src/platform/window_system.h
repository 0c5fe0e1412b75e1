#pragma once
// The window-system operations the program needs, behind one interface: the Win32 build talks
// to user32/kernel32, the tests to an in-memory desktop.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using WindowHandle = std::uintptr_t;

// What became of a message posted to a window: each calls for its own advice to the player.
enum class PostOutcome {
  Queued,
  WindowGone,    // closed, or never there
  Refused,       // the window's program runs with more rights than ours
  NotAnswering,  // its queue is full: the program has stopped reading it
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Calls visit once per top-level window of that class, in the system's order, before
  // returning. The system compares class names without regard to case: callers that need the
  // exact name check it themselves (ClassName).
  virtual void EnumerateTopLevelWindows(std::u16string_view class_name,
                                        const std::function<void(WindowHandle)>& visit) = 0;
  // Empty when nothing could be read.
  virtual std::u16string ClassName(WindowHandle window) = 0;
  virtual std::u16string Title(WindowHandle window) = 0;
  virtual PostOutcome PostKeyDown(WindowHandle window, int virtual_key) = 0;
  virtual PostOutcome PostClose(WindowHandle window) = 0;
  // Shuts the computer down now, through the system's own shutdown program; false when that
  // program could not be started. The system may still refuse: the program's exit code says.
  virtual bool RunShutdown() = 0;
  // The exit code of the shutdown program started last, once it has ended (0: the shutdown is
  // under way); none while it runs, or when none was started. Never waits.
  virtual std::optional<std::uint32_t> ShutdownExitCode() = 0;
  virtual void Beep() = 0;
  // While awake is true the system does not sleep for want of input; the display still may.
  virtual void KeepSystemAwake(bool awake) = 0;

  // A monotonic clock in microseconds, for timing the run.
  virtual std::int64_t NowUs() = 0;
  std::int64_t NowMs() { return NowUs() / 1000; }
  // The user's decimal separator from the system's regional settings.
  virtual std::u16string DecimalSeparator() = 0;
};

}  // namespace platform
