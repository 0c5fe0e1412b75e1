#pragma once
// The status line, Label9: the latest message, always one whole message, never a sum of them.
// Every status text of the program is written through here.

#include <string>
#include <string_view>

namespace app {

class TYandor;

// What the user chose, and what the program did about it, begin so.
inline constexpr std::u16string_view kStatusPrefix = u"Sistem Mesajı: ";
// What a run did: Start, Stop and what came of its keys and its end.
inline constexpr std::u16string_view kRunStatusPrefix = u"Sistem Mesajı : ";

void SetStatus(TYandor& form, std::u16string_view message);
void SetRunStatus(TYandor& form, std::u16string_view message);
// A message of a run that names a game window: a title too long for the line's room in the
// layout shown now is shortened with "…", at a letter, so that what the message says of it
// stays in sight.
void SetRunStatusNaming(TYandor& form, std::u16string_view title, std::u16string_view after);

}  // namespace app
