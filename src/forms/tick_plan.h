#pragma once
// How the system's timers carry the keys' tick, planned afresh whenever its moment changes, the
// waitable timer fires or a loop of someone else's begins or ends. The waitable timer that the
// message loop waits on takes each moment to the microsecond. A window timer stands in where
// that wait is never reached: inside a loop the program does not own (a menu, moving the
// window), which dispatches window timers but never reaches our wait, and where no waitable
// timer took the moment. A finer system timer costs power for the whole machine, so it is asked
// for only while keys are due.

#include <cstdint>
#include <optional>

namespace forms {

// The system's floor for a window timer's interval (USER_TIMER_MINIMUM).
inline constexpr int kStandInMinimumMs = 10;

enum class TimerResolutionAsk {
  // The system's timer as every process starts with it.
  kNone,
  // Honoured also while all our windows are hidden, as they are in the tray.
  kHonouredWhileHidden,
  // The same, at 1 ms: a waitable timer not of the high-resolution kind waits no finer than it.
  kHonouredAtOneMs,
};

struct TickFacts {
  // The moment of the next tick on the window system's clock; none while the timer stops.
  std::optional<std::int64_t> due_us;
  std::int64_t now_us = 0;
  // Whether the waitable timer takes the moment: false where the system made none, or refused
  // to arm it.
  bool waitable_timer_armed = false;
  // Whether the waitable timer is of the high-resolution kind.
  bool high_resolution = false;
  // Whether a loop of someone else's runs inside one of our messages.
  bool foreign_loop = false;
};

struct TickPlan {
  // The moment the waitable timer is armed at; none: it is cancelled.
  std::optional<std::int64_t> waitable_due_us;
  // The stand-in window timer's interval; 0: it is off.
  int stand_in_ms = 0;
  // Whether a stand-in already ticking at that interval keeps its pace; otherwise it starts
  // over from now.
  bool stand_in_keeps_pace = false;
  TimerResolutionAsk resolution = TimerResolutionAsk::kNone;
};

TickPlan PlanTick(const TickFacts& facts);

}  // namespace forms
