#pragma once
// One clock for every process of a test: the fake client stamps its log with it and a test
// compares those stamps with its own readings.

namespace e2e {

// Milliseconds on the performance counter, which is monotonic and shared by all processes.
double MonotonicNowMs();

}  // namespace e2e
