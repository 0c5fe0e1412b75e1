#include "run/repeat_run.h"

#include <algorithm>

#include "app/layout.h"
#include "app/status_line.h"
#include "app/tray.h"
#include "app/yandor.h"
#include "common/int_text.h"
#include "game_windows/morvek_functions.h"
#include "run/seconds_text.h"
#include "run/wait_progress.h"

namespace run {
namespace {

using common::FormatInt;

constexpr std::int32_t kMsPerMinute = 60 * 1000;

// The options in the order they are tested; exactly one is chosen.
void ReadEndAction(app::TYandor& form) {
  RunValues& run = form.run;
  if (form.RadioButton1.checked()) {
    run.EndAction = DoNothing;
    run.ActionText = u"Tekrar bitince birşey yapılmayacak.";
  } else if (form.RadioButton2.checked()) {
    run.EndAction = Notify;
    run.ActionText = u"Tekrar bitince haber verilecek.";
  } else if (form.RadioButton4.checked()) {
    run.EndAction = CloseGame;
    run.ActionText = u"Tekrar bitince oyun kapatılacak.";
  } else if (form.RadioButton3.checked()) {
    run.EndAction = ShutDown;
    run.ActionText = u"Tekrar bitince bilg. kapatılacak.";
  } else if (form.RadioButton5.checked()) {
    run.EndAction = ShutDownLater;
    const std::int32_t minutes = common::ParseInt(form.Edit3.text()).value_or(1);
    form.Timer4.SetInterval(minutes * kMsPerMinute);
    form.Timer4.SetEnabled(true);
    run.ActionText = form.Edit3.text() + u" dk. sonra bilg. kapatılacak.";
  }
}

const std::u16string& KeyLabel(const app::TYandor& form) {
  return form.ComboBox1.items().at(static_cast<std::size_t>(form.ComboBox1.item_index()));
}

int KeyCode(const app::TYandor& form) {
  const auto& code = form.ComboBox2.at(static_cast<std::size_t>(form.ComboBox1.item_index()));
  return common::ParseInt(code).value_or(0);
}

const std::u16string& WindowTitle(const app::TYandor& form) {
  return *form.ListBox1.SelectedItem();
}

// Only a window of the game's class may receive game keys or a close request.
std::optional<platform::WindowHandle> FindGameWindow(app::TYandor& form) {
  return form.windows.FindTopLevelWindow(game_windows::kGameWindowClass, WindowTitle(form));
}

std::u16string StartNotice(const app::TYandor& form) {
  const RunValues& run = form.run;
  return u"Tuş : " + KeyLabel(form) + u"\r" + u"Süre : " + FormatInt(run.WaitMs) + u"\r" +
         u"Tekrar : " + FormatInt(run.RepeatCount) + u"\r" + u"İşlem : " + run.ActionText + u"\r" +
         u"Pencere : " + WindowTitle(form) + u"\r" + u"\r" +
         u"Yandor başarıyla işlemlerine başladı.";
}

void Start(app::TYandor& form) {
  RunValues& run = form.run;
  run.WaitMs = common::ParseInt(form.Edit1.text()).value_or(1);
  run.RepeatCount = common::ParseInt(form.Edit2.text()).value_or(1);
  run.RepeatCounter = 1;
  run.DeliveryFailed = false;
  form.ProgressBar1.SetPosition(0);
  form.ProgressBar1.SetMaximum(run.WaitMs);
  StartWaitProgress(form);
  form.Label11.SetText(u"Seçilen Tuş: " + KeyLabel(form));
  form.Label12.SetText(u"Bekleme Süresi: " + FormatInt(run.WaitMs) + u" (" +
                       SecondsText(run.WaitMs, form.windows.DecimalSeparator()) + u" sn.)");
  form.Label13.SetText(u"Tekrar Sayısı: 1/" + FormatInt(run.RepeatCount));
  form.Label14.SetText(u"İşlem: " + run.ActionText);
  form.Label15.SetText(u"Pencere: " + WindowTitle(form));
  app::SetStatus(form, u"Sistem Mesajı : Yandor Başlatıldı.");
  app::ShowNotice(form, u"Yandor Başladı!", StartNotice(form));
  app::ApplyRunningLayout(form);
  form.Button1.SetText(kStopCaption);
  run.StartedAtMs = form.windows.NowMs();
  run.TicksDone = 0;
  form.Timer1.SetInterval(run.WaitMs);
  form.Timer1.SetEnabled(true);
}

void Stop(app::TYandor& form) {
  app::SetStatus(form, u"Sistem Mesajı : Yandor Bitirildi.");
  app::ApplySettingsLayout(form);
  form.Button1.SetText(kStartCaption);
  form.Timer4.SetEnabled(false);
  form.Timer1.SetEnabled(false);
  StopWaitProgress(form);
}

void EndRun(app::TYandor& form) {
  switch (form.run.EndAction) {
    case Notify:
      form.shell.Restore();
      form.shell.FlashOnce();
      form.shell.BringForward();
      Button1Click(form);
      app::ShowNotice(form, u"Dikkat!", u"Yandor tekrarı bitti. (haber verme seçeneği)");
      break;
    case CloseGame:
      form.shell.Restore();
      form.shell.BringForward();
      Button1Click(form);
      if (auto game = FindGameWindow(form)) form.windows.PostClose(*game);
      break;
    case ShutDown:
      // The run goes on: every later tick tries again until the system goes down.
      form.windows.RunShutdown();
      break;
    case ShutDownLater:
      // The count is done; only the delayed shutdown (or Stop) is left.
      form.Timer1.SetEnabled(false);
      break;
    default:
      // Nothing to do at the count: the run ends as a press of Stop would end it.
      Button1Click(form);
      break;
  }
}

void PostKey(app::TYandor& form) {
  const std::optional<platform::WindowHandle> game = FindGameWindow(form);
  const bool delivered = game && form.windows.PostKeyDown(*game, KeyCode(form));
  if (!delivered) {
    app::SetStatus(
        form, u"Sistem Mesajı : " + WindowTitle(form) + u" isimli pencereye tuş gönderilemedi.");
  } else if (form.run.DeliveryFailed) {
    app::SetStatus(
        form, u"Sistem Mesajı : " + WindowTitle(form) + u" isimli pencereye tuş gönderiliyor.");
  }
  form.run.DeliveryFailed = !delivered;
}

// Aims the next tick at its own due time, whatever the lateness of this one.
void AimNextTick(app::TYandor& form) {
  const RunValues& run = form.run;
  const std::int64_t next_due = run.StartedAtMs + (run.TicksDone + 1) * run.WaitMs;
  const std::int64_t delay = std::max<std::int64_t>(1, next_due - form.windows.NowMs());
  form.Timer1.SetInterval(static_cast<int>(std::min<std::int64_t>(delay, run.WaitMs)));
}

}  // namespace

void Button1Click(app::TYandor& form) {
  ReadEndAction(form);
  if (form.Button1.text() == kStartCaption) {
    Start(form);
  } else {
    Stop(form);
  }
}

void Timer1Timer(app::TYandor& form) {
  RunValues& run = form.run;
  ++run.TicksDone;
  if (run.RepeatCounter == run.RepeatCount) {
    EndRun(form);
    if (form.Timer1.enabled()) AimNextTick(form);
    return;
  }
  form.ProgressBar1.SetPosition(0);
  RestartWaitProgress(form);
  ++run.RepeatCounter;
  form.Label13.SetText(u"Tekrar Sayısı: " + FormatInt(run.RepeatCounter) + u"/" +
                       FormatInt(run.RepeatCount));
  PostKey(form);
  AimNextTick(form);
}

void Timer4Timer(app::TYandor& form) { form.windows.RunShutdown(); }

}  // namespace run
