#pragma once
// What happens when the repeats are done, for each option: read at Start, carried out at the
// count; and the shutdown's tries, wherever they come from.

#include <cstdint>
#include <span>
#include <string_view>

#include "app/yandor.h"
#include "settings/end_action_choice.h"

namespace run {

// One end action, from its option to what it does at the count: a new one is its option's
// design row (app/yandor.h) and a row of this table.
struct EndAction {
  forms::RadioButton app::TYandor::*option;
  // The run's EndAction while it is the chosen one.
  std::int32_t code;
  settings::EndActionChoice choice;
  // What the summary and the start notice say; the minutes come before it where the action
  // takes them.
  std::u16string_view summary;
  void (*at_the_count)(app::TYandor& form);
};

// In the order the options are tested; exactly one is chosen.
std::span<const EndAction> EndActions();

// The chosen option's code and summary, and for the delayed shutdown its minutes.
void ReadEndAction(app::TYandor& form);
// At Start: the delayed shutdown's minutes begin.
void ArmDelayedShutdown(app::TYandor& form);
// The tick that finds the counter at the count.
void EndRun(app::TYandor& form);
void Timer4Timer(app::TYandor& form);
// Whether the shutdown program that started let the shutdown through.
void ShutdownWatchTimerTimer(app::TYandor& form);

}  // namespace run
