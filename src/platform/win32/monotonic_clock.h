#pragma once

#include <windows.h>

#include <cstdint>

namespace platform {

// The performance counter in microseconds: exact, where GetTickCount64 moves in 15.6 ms steps.
inline std::int64_t MonotonicMicroseconds() {
  LARGE_INTEGER frequency;
  LARGE_INTEGER counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  constexpr std::int64_t kPerSecond = 1'000'000;
  return counter.QuadPart / frequency.QuadPart * kPerSecond +
         counter.QuadPart % frequency.QuadPart * kPerSecond / frequency.QuadPart;
}

}  // namespace platform
