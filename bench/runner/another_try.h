#pragma once
// Whether a sampled phase is tried again. The script reads the CPU time of a phase from the
// Linux side; where the background's own spread is as large as the difference the phase
// measures, it asks for the phase once more, and the two tries are counted together.

#include <string_view>

namespace bench {

// Returns once the script has sampled the end of the phase it was just told of: true when it
// wants another try. Without a data folder (the runner alone), false after a pause that leaves
// time to sample.
bool AnotherTryWanted(std::string_view phase);

}  // namespace bench
