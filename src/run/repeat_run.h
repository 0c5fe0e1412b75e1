#pragma once
// Start and Stop of a run, the repeat tick that posts the key, the end-of-run actions and the
// delayed shutdown.

namespace app {
class TYandor;
}

namespace run {

inline constexpr char16_t kStartCaption[] = u"İşlemi Başlat";
inline constexpr char16_t kStopCaption[] = u"İşlemi Durdur";

// The one Start/Stop command: which it is depends on the button's caption.
void Button1Click(app::TYandor& form);
void Timer1Timer(app::TYandor& form);
void Timer4Timer(app::TYandor& form);
// The system woke from sleep: a key overdue is sent now, and the schedule starts again from
// there, as after any stall.
void ResumedFromSleep(app::TYandor& form);

}  // namespace run
