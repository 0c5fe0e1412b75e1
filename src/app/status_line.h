#pragma once
// The status line, Label9: the latest message, always one whole message, never a sum of them.

#include <string>
#include <string_view>

namespace app {

class TYandor;

// What the user chose, and what the program does, begin so.
inline constexpr char16_t kStatusPrefix[] = u"Sistem Mesajı: ";
// Messages of a run: Start, Stop and what came of the run's keys and end.
inline constexpr char16_t kRunStatusPrefix[] = u"Sistem Mesajı : ";

void SetStatus(TYandor& form, const std::u16string& message);
// A message that names a game window: a title too long for the line's room in the layout shown
// now is shortened with "…", at a letter, so that what the message says of it stays in sight.
void SetStatusNaming(TYandor& form, std::u16string_view before, std::u16string_view title,
                     std::u16string_view after);

}  // namespace app
