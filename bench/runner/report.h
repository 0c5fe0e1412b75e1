#pragma once
// What the runner tells bench/run.sh: one line per fact on standard output, written at once so
// the script can act on a line while the runner waits.
//
//   PHASE key-timing                            a phase begins
//   MARK idle-settings begin MorvekYandor.exe   sample this process now
//   RESULT timer_granularity_ms 10.240          one measured number
//   ERROR discovery no top-level window ...     a measurement failed; the others still run
//   DONE 0                                      the end, with the count of errors

#include <functional>
#include <string>
#include <string_view>

namespace bench {

void EmitLine(std::string_view line);
void Mark(std::string_view phase, std::string_view edge, std::string_view process);
void Result(std::string_view name, double value);
void Error(std::string_view phase, std::string_view what);
// How many ERROR lines were written.
int ErrorCount();
// Runs the measurement; one that throws reports its error, and the others still run.
void Attempt(std::string_view what, const std::function<void()>& measure);

// Fixed-point text with three decimals, as every number in the output is written.
std::string Number(double value);

}  // namespace bench
