#include "run/repeat_run.h"

#include <algorithm>

#include "app/layout.h"
#include "app/status_line.h"
#include "app/tray.h"
#include "app/yandor.h"
#include "common/int_text.h"
#include "game_windows/morvek_functions.h"
#include "game_windows/window_list.h"
#include "run/run_failures.h"
#include "run/seconds_text.h"
#include "run/wait_progress.h"
#include "settings/key_choice.h"

namespace run {
namespace {

using app::RunValues;
using common::FormatInt;
using game_windows::ChosenTitle;
using settings::ChosenKeyLabel;

constexpr std::int32_t kMsPerMinute = 60 * 1000;
// A shutdown that has not taken the system down yet is tried again, but not on every key's
// tick: a short wait would start the shutdown program dozens of times a second.
constexpr int kShutdownRetryMs = 10 * 1000;
// A tick later than one wait and than this could not run in time (sleep, a stalled or busy
// machine, a debugger). Lateness up to a few system timer ticks is the timer's own rounding,
// which the schedule absorbs; a stall is not caught up with a burst of keys.
constexpr std::int64_t kStallMinUs = 50'000;
// Lateness the timer itself causes: under Wine no wait is shorter than about 1.15 ms, so at
// the shortest waits a key is that late now and then and must be caught up at once to keep the
// pace. Only lateness beyond it is caught up at twice the pace at most.
constexpr std::int64_t kTimerRoundingUs = 2'000;
constexpr std::int64_t kUsPerMs = 1000;
// Keys can come faster than the eye follows: their counter is redrawn as often as the wait bar
// steps, no more.
constexpr std::int64_t kCounterRedrawMs = app::TYandor::kWaitBarStepMs;

std::int64_t DueUs(const RunValues& run, std::int64_t tick) {
  return run.ScheduleOriginUs + tick * run.WaitMs * kUsPerMs;
}

// The options in the order they are tested; exactly one is chosen.
void ReadEndAction(app::TYandor& form) {
  RunValues& run = form.run;
  if (form.RadioButton1.checked()) {
    run.EndAction = app::DoNothing;
    run.ActionText = u"Tekrar bitince birşey yapılmayacak.";
  } else if (form.RadioButton2.checked()) {
    run.EndAction = app::Notify;
    run.ActionText = u"Tekrar bitince haber verilecek.";
  } else if (form.RadioButton4.checked()) {
    run.EndAction = app::CloseGame;
    run.ActionText = u"Tekrar bitince oyun kapatılacak.";
  } else if (form.RadioButton3.checked()) {
    run.EndAction = app::ShutDown;
    run.ActionText = u"Tekrar bitince bilg. kapatılacak.";
  } else if (form.RadioButton5.checked()) {
    run.EndAction = app::ShutDownLater;
    const std::int32_t minutes = common::ParseInt(form.Edit3.text()).value_or(1);
    form.Timer4.SetInterval(minutes * kMsPerMinute);
    form.Timer4.SetEnabled(true);
    run.ActionText = form.Edit3.text() + u" dk. sonra bilg. kapatılacak.";
  }
}

bool StillTheGameWindow(app::TYandor& form) {
  return game_windows::IsGameClientTitled(form.window_system, form.game_window, ChosenTitle(form));
}

// The first client with the chosen title, kept from then on.
std::optional<platform::WindowHandle> LookUpGameWindow(app::TYandor& form) {
  const std::optional<platform::WindowHandle> found =
      game_windows::FindGameClient(form.window_system, ChosenTitle(form));
  form.game_window = found.value_or(0);
  return found;
}

// The key due when the client kept closes or is retitled is not sent: the player learns that
// the window is gone before another of that title (a client restarted, a twin) takes the keys.
std::optional<platform::WindowHandle> FindWindowForKey(app::TYandor& form) {
  if (form.game_window == 0) return LookUpGameWindow(form);
  if (StillTheGameWindow(form)) return form.game_window;
  form.game_window = 0;
  return std::nullopt;
}

std::optional<platform::WindowHandle> FindWindowToClose(app::TYandor& form) {
  if (form.game_window != 0 && StillTheGameWindow(form)) return form.game_window;
  return LookUpGameWindow(form);
}

void ShowCounter(app::TYandor& form) {
  form.Label13.SetText(u"Tekrar Sayısı: " + FormatInt(form.run.RepeatCounter) + u"/" +
                       FormatInt(form.run.RepeatCount));
}

// At the shortest waits keys come far faster than a screen can show them, and every repaint
// takes time from the next key: the counter and the whole wait on the bar are shown as often as
// the wait bar moves, not at all while the window is away, and the counter in full whenever the
// run ends or stops or the window comes back.
void ShowKeyCounted(app::TYandor& form) {
  const std::int64_t now = form.window_system.NowMs();
  if (!form.on_screen || now - form.run.KeyShownAtMs < kCounterRedrawMs) return;
  form.run.KeyShownAtMs = now;
  ShowWaitPassed(form, form.run.WaitMs);
  ShowCounter(form);
}

// The key and the counter, and any failure that lasts.
void ShowRunTip(app::TYandor& form) {
  app::ShowTrayTip(form, form.Form.text() + u" - " + ChosenKeyLabel(form) + u" - " +
                             FormatInt(form.run.RepeatCounter) + u"/" +
                             FormatInt(form.run.RepeatCount) + FailureTip(form));
}

// The system may still refuse it (no right to shut down, a policy): the watch reads the
// program's exit code as it ends.
void ShutDownNow(app::TYandor& form) {
  ++form.run.ShutdownTries;
  if (form.window_system.RunShutdown()) {
    form.ShutdownWatchTimer.SetEnabled(true);
    return;
  }
  ReportShutdown(form, ShutdownOutcome::NotStarted);
  ShowRunTip(form);
}

std::u16string StartNotice(const app::TYandor& form) {
  const RunValues& run = form.run;
  return u"Tuş : " + ChosenKeyLabel(form) + u"\r" + u"Süre : " + FormatInt(run.WaitMs) + u"\r" +
         u"Tekrar : " + FormatInt(run.RepeatCount) + u"\r" + u"İşlem : " + run.ActionText + u"\r" +
         u"Pencere : " + ChosenTitle(form) + u"\r" + u"\r" +
         u"Yandor başarıyla işlemlerine başladı.";
}

void Start(app::TYandor& form) {
  RunValues& run = form.run;
  run.WaitMs = common::ParseInt(form.Edit1.text()).value_or(1);
  run.RepeatCount = common::ParseInt(form.Edit2.text()).value_or(1);
  run.RepeatCounter = 1;
  ForgetFailures(form);
  form.ProgressBar1.SetPosition(0);
  form.ProgressBar1.SetMaximum(run.WaitMs);
  StartWaitProgress(form);
  form.Label11.SetText(u"Seçilen Tuş: " + ChosenKeyLabel(form));
  form.Label12.SetText(u"Bekleme Süresi: " + FormatInt(run.WaitMs) + u" (" +
                       SecondsText(run.WaitMs, form.window_system.DecimalSeparator()) + u" sn.)");
  ShowCounter(form);
  run.KeyShownAtMs = form.window_system.NowMs();
  form.Label14.SetText(u"İşlem: " + run.ActionText);
  form.Label15.SetText(u"Pencere: " + ChosenTitle(form));
  app::SetRunStatus(form, u"Yandor Başlatıldı.");
  app::ShowNotice(form, u"Yandor Başladı!", StartNotice(form));
  app::ApplyRunningLayout(form);
  form.Button1.SetText(kStopCaption);
  run.ScheduleOriginUs = form.window_system.NowUs();
  run.TicksSinceOrigin = 0;
  form.Timer1.SetInterval(run.WaitMs);
  form.Timer1.AimAt(DueUs(run, 1));
  ShowRunTip(form);
}

void Stop(app::TYandor& form) {
  ShowCounter(form);
  app::SetRunStatus(form, u"Yandor Bitirildi.");
  app::ApplySettingsLayout(form);
  form.Button1.SetText(kStartCaption);
  form.Timer4.SetEnabled(false);
  form.Timer1.SetEnabled(false);
  form.ShutdownWatchTimer.SetEnabled(false);
  StopWaitProgress(form);
  app::ShowTrayTip(form, app::IdleTrayTip(form));
}

void AskTheGameToClose(app::TYandor& form) {
  const std::optional<platform::WindowHandle> game = FindWindowToClose(form);
  if (!game) {
    ReportCloseFailed(form, CloseFailure::WindowNotFound);
  } else if (form.window_system.PostClose(*game) != platform::PostOutcome::Queued) {
    ReportCloseFailed(form, CloseFailure::RequestNotPosted);
  } else {
    return;
  }
  // Until the next run, the tray tells it too.
  app::ShowTrayTip(form, app::IdleTrayTip(form) + FailureTip(form));
}

// The last wait is over and no key follows: the ticker comes to rest on the whole wait.
void ShowCountDone(app::TYandor& form) {
  StopWaitProgress(form);
  ShowWaitPassed(form, form.run.WaitMs);
}

void EndRun(app::TYandor& form) {
  ShowCounter(form);
  ShowRunTip(form);
  switch (form.run.EndAction) {
    case app::Notify:
      form.shell.Restore();
      form.shell.FlashOnce();
      form.shell.BringForward();
      Button1Click(form);
      app::ShowNotice(form, u"Dikkat!", u"Yandor tekrarı bitti. (haber verme seçeneği)");
      break;
    case app::CloseGame:
      form.shell.Restore();
      form.shell.BringForward();
      Button1Click(form);
      AskTheGameToClose(form);
      break;
    case app::ShutDown:
      // The run goes on, with no more keys: the shutdown timer tries again until the system
      // goes down, and the repeat tick gives back the fine timer it needed.
      form.Timer1.SetEnabled(false);
      ShowCountDone(form);
      ShutDownNow(form);
      form.Timer4.SetInterval(kShutdownRetryMs);
      form.Timer4.SetEnabled(true);
      break;
    case app::ShutDownLater:
      // The count is done; only the delayed shutdown (or Stop) is left, and no key is due.
      form.Timer1.SetEnabled(false);
      ShowCountDone(form);
      // A promise only while the shutdown is still ahead: minutes shorter than the run have
      // already tried it, and what came of that stays on the line.
      if (form.run.ShutdownTries == 0) app::SetRunStatus(form, u"Bilgisayar kapatılacak.");
      break;
    default:
      // Nothing to do at the count: the run ends as a press of Stop would end it.
      Button1Click(form);
      break;
  }
}

void PostKey(app::TYandor& form) {
  const std::optional<platform::WindowHandle> game = FindWindowForKey(form);
  const bool was_failing = form.run.KeysFailing;
  ReportKey(form, game ? form.window_system.PostKeyDown(*game, settings::ChosenKeyCode(form))
                       : platform::PostOutcome::WindowGone);
  if (form.run.KeysFailing != was_failing) ShowRunTip(form);
}

// After a stall the schedule starts again from this tick, which sends the one key due. So it
// does after any lateness beyond the timer's rounding at waits whose half is shorter than that
// rounding: the timer cannot wait half of such a wait, so the lateness would only grow.
void RestartScheduleAfterAStall(RunValues& run, std::int64_t now_us) {
  const std::int64_t late = now_us - DueUs(run, run.TicksSinceOrigin);
  const bool cannot_catch_up = run.WaitMs * kUsPerMs / 2 < kTimerRoundingUs;
  const std::int64_t stall = cannot_catch_up ? kTimerRoundingUs : kStallMinUs;
  if (late <= std::max(run.WaitMs * kUsPerMs, stall)) return;
  run.ScheduleOriginUs = now_us;
  run.TicksSinceOrigin = 0;
}

// The next tick at its own moment, whatever the lateness of this one, but never sooner than
// half a wait after a tick later than the timer's rounding: such lateness is caught up at twice
// the pace at most, never in a bunch.
void AimNextTick(app::TYandor& form, std::int64_t this_tick_us) {
  const RunValues& run = form.run;
  const std::int64_t due = DueUs(run, run.TicksSinceOrigin + 1);
  const std::int64_t late = this_tick_us - DueUs(run, run.TicksSinceOrigin);
  if (late <= kTimerRoundingUs) {
    form.Timer1.AimAt(due);
    return;
  }
  const std::int64_t spacing = run.WaitMs * kUsPerMs / 2;
  form.Timer1.AimAt(std::max(due, this_tick_us + spacing));
}

// A run left for the night must not find the system asleep after its idle time: awake while
// keys are due or a shutdown waits. The display may sleep.
void FollowKeepAwake(app::TYandor& form) {
  form.window_system.KeepSystemAwake(form.Timer1.running() || form.Timer4.running());
}

}  // namespace

bool RunInProgress(const app::TYandor& form) { return form.Button1.text() == kStopCaption; }

void Button1Click(app::TYandor& form) {
  ReadEndAction(form);
  if (RunInProgress(form)) {
    Stop(form);
  } else {
    Start(form);
  }
  FollowKeepAwake(form);
}

void Timer1Timer(app::TYandor& form) {
  RunValues& run = form.run;
  ++run.TicksSinceOrigin;
  if (run.RepeatCounter == run.RepeatCount) {
    EndRun(form);
    FollowKeepAwake(form);
    return;
  }
  ++run.RepeatCounter;
  // The key first: what the window shows of it may wait, the key's time may not.
  PostKey(form);
  // The schedule goes by the moment the key went: a stall inside its lookup is lateness too.
  const std::int64_t posted_at = form.window_system.NowUs();
  RestartScheduleAfterAStall(run, posted_at);
  RestartWaitProgress(form);
  ShowKeyCounted(form);
  AimNextTick(form, posted_at);
}

void Timer4Timer(app::TYandor& form) { ShutDownNow(form); }

void ShutdownWatchTimerTimer(app::TYandor& form) {
  const std::optional<std::uint32_t> exit_code = form.window_system.ShutdownExitCode();
  if (!exit_code) return;
  form.ShutdownWatchTimer.SetEnabled(false);
  ReportShutdown(form, *exit_code == 0 ? ShutdownOutcome::UnderWay : ShutdownOutcome::Refused);
  ShowRunTip(form);
}

void CoolTrayIcon1MouseMove(app::TYandor& form) {
  if (RunInProgress(form)) ShowRunTip(form);
}

void FormClose(app::TYandor& form) {
  // Wherever the close comes from (the window, the tray, another program), nothing of the run
  // may outlive the window: no key, no shutdown.
  form.Timer1.SetEnabled(false);
  form.Timer4.SetEnabled(false);
  form.ShutdownWatchTimer.SetEnabled(false);
  StopWaitProgress(form);
  FollowKeepAwake(form);
}

void OnScreenChanged(app::TYandor& form) {
  UpdateWaitTicker(form);
  if (form.on_screen && RunInProgress(form)) ShowCounter(form);
}

void ResumedFromSleep(app::TYandor& form) {
  // Only a key still due: after the count, or when idle, there is nothing to catch up.
  if (form.Timer1.DueBy(form.window_system.NowUs())) form.Timer1.Tick();
}

}  // namespace run
