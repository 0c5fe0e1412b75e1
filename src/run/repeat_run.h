#pragma once
// Start and Stop of a run, the repeat tick that posts the key, the end-of-run actions and the
// delayed shutdown.

namespace app {
class TYandor;
}

namespace run {

inline constexpr char16_t kStartCaption[] = u"İşlemi Başlat";
inline constexpr char16_t kStopCaption[] = u"İşlemi Durdur";

// The button's caption tells: it reads Stop while a run is in progress.
bool RunInProgress(const app::TYandor& form);
// The one Start/Stop command: Stop while a run is in progress, Start otherwise.
void Button1Click(app::TYandor& form);
void Timer1Timer(app::TYandor& form);
void Timer4Timer(app::TYandor& form);
// Whether the shutdown program that started let the shutdown through.
void ShutdownWatchTimerTimer(app::TYandor& form);
// The tip shows how far the run is whenever the pointer comes to the icon, and is left alone
// between: no call to the shell for every key.
void CoolTrayIcon1MouseMove(app::TYandor& form);
// The program is closing: the run ends with it.
void FormClose(app::TYandor& form);
// The window left the screen or came back to it: what it shows of the run follows.
void OnScreenChanged(app::TYandor& form);
// The system woke from sleep: a key overdue is sent now, and the schedule starts again from
// there, as after any stall. After the count, or when idle, nothing happens.
void ResumedFromSleep(app::TYandor& form);

}  // namespace run
