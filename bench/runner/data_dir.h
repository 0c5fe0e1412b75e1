#pragma once
// Where bench/run.sh collects what the runner leaves it beside its output lines: the points of
// the key timing plot, and its answers on whether a phase needs another try. Unset when the
// runner runs alone: then no points are written and no phase is tried again.

#include <optional>
#include <string>
#include <string_view>

namespace bench {

void SetDataDir(std::wstring dir);
// The path of that file in the folder; empty while no folder is set.
std::optional<std::wstring> DataFile(std::wstring_view name);

}  // namespace bench
