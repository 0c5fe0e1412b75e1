#pragma once
// Start and Stop of a run and the repeat tick that posts the key.

namespace app {
class TYandor;
}

namespace run {

inline constexpr char16_t kStartCaption[] = u"İşlemi Başlat";
inline constexpr char16_t kStopCaption[] = u"İşlemi Durdur";

// From Start until Stop or the end of the run: keys due, or a shutdown awaited after the count.
bool RunInProgress(const app::TYandor& form);
// The one Start/Stop command: Start while the button reads so, Stop otherwise.
void Button1Click(app::TYandor& form);
void Timer1Timer(app::TYandor& form);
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
