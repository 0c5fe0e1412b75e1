#include "run/run_failures.h"

#include "app/status_line.h"
#include "app/tray.h"
#include "app/yandor.h"
#include "common/letters.h"

namespace run {
namespace {

constexpr char16_t kWarningTitle[] = u"Dikkat!";
// A notice names the window in full where it can: the tray shows 255 units of its text.
constexpr std::size_t kNoticeTitleUnits = 120;

std::u16string NoticeTitle(const app::TYandor& form) {
  const std::u16string& title = *form.ListBox1.SelectedItem();
  const std::u16string_view cut = common::CutAtLetter(title, kNoticeTitleUnits);
  std::u16string shown(cut);
  if (cut.size() < title.size()) shown += common::kEllipsis;
  return shown;
}

std::u16string WindowTitle(const app::TYandor& form) { return *form.ListBox1.SelectedItem(); }

}  // namespace

void ForgetFailures(app::TYandor& form) {
  form.run.KeysFailing = false;
  form.run.ShutdownFailing = false;
  form.run.GameNotClosed = false;
  form.run.ShutdownTries = 0;
}

// The running layout names the window beside the status line, which keeps to what happened.
void ReportKey(app::TYandor& form, bool delivered) {
  app::RunValues& run = form.run;
  if (delivered == !run.KeysFailing) return;
  run.KeysFailing = !delivered;
  if (!delivered) {
    app::SetRunStatus(form, u"Tuş gönderilemedi.");
    app::ShowNotice(form, kWarningTitle,
                    NoticeTitle(form) +
                        u" isimli pencereye tuş gönderilemedi: pencere kapanmış ya da başlığı "
                        u"değişmiş olabilir.\rTekrarlar sayılmaya devam ediyor; tuşlar yine "
                        u"gidince haber verilecek.");
  } else {
    app::SetRunStatus(form, u"Tuş yine gönderiliyor.");
    app::ShowNotice(form, form.Form.text(),
                    NoticeTitle(form) + u" isimli pencereye tuş yine gönderiliyor.");
  }
}

void ReportCloseFailed(app::TYandor& form, CloseFailure failure) {
  form.run.GameNotClosed = true;
  const std::u16string_view what = failure == CloseFailure::WindowNotFound
                                       ? u" isimli pencere bulunamadı, oyun kapatılamadı."
                                       : u" isimli pencereye kapanma isteği gönderilemedi.";
  app::SetRunStatusNaming(form, WindowTitle(form), what);
  app::ShowNotice(form, kWarningTitle, NoticeTitle(form) + std::u16string(what));
}

void ReportShutdown(app::TYandor& form, bool started) {
  app::RunValues& run = form.run;
  ++run.ShutdownTries;
  if (started) {
    run.ShutdownFailing = false;
    app::SetRunStatus(form, u"Bilgisayar kapatılıyor.");
    return;
  }
  app::SetRunStatus(form, u"Bilgisayar kapatılamadı.");
  if (run.ShutdownFailing) return;
  run.ShutdownFailing = true;
  app::ShowNotice(form, kWarningTitle,
                  u"Bilgisayar kapatılamadı, kapatma komutu çalıştırılamadı.\rProgram açık "
                  u"kaldıkça yeniden denenecek.");
}

bool ShutdownTried(const app::TYandor& form) { return form.run.ShutdownTries > 0; }

std::u16string FailureTip(const app::TYandor& form) {
  std::u16string tip;
  if (form.run.KeysFailing) tip += u" - tuş gönderilemedi";
  if (form.run.ShutdownFailing) tip += u" - bilgisayar kapatılamadı";
  if (form.run.GameNotClosed) tip += u" - oyun kapatılamadı";
  return tip;
}

}  // namespace run
