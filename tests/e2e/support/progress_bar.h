#pragma once
// Reading a progress bar.

#include <windows.h>

#include <ostream>

namespace e2e {

struct ProgressRange {
  int low = 0;
  int high = 0;
  bool operator==(const ProgressRange&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const ProgressRange& range) {
  return out << range.low << " to " << range.high;
}

int ProgressPosition(HWND bar);
ProgressRange ProgressRangeOf(HWND bar);

}  // namespace e2e
