#pragma once
// The platform's timer granularity: how often a 1 ms SetTimer really fires here. No window
// timer can tick finer, so it is the limit the program's key timing is judged against.

namespace bench {

// Median interval in milliseconds, by the performance counter, over `ticks` ticks.
double MeasureTimerGranularityMs(int ticks);

}  // namespace bench
