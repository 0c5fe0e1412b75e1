#pragma once
// The log of the stand-in shutdown program: one line each time it runs.
//
//   t_ms=12345.678	show=0	program=C:\windows\system32\shutdown.exe	args=-s -t 00
//
// Fields are separated by tabs. `show` is the window state the starter asked for (-1 when it
// asked for none), `program` the file that ran, `args` the command line after the program name.

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

struct ShutdownCall {
  double t_ms = 0;  // MonotonicNowMs() as it started
  int show = -1;
  std::string program;
  std::string args;
};

std::string FormatShutdownCall(const ShutdownCall& call);
// A last line without its line break is still being written and is left for the next read.
// Throws std::runtime_error on a line that is not in the format.
std::vector<ShutdownCall> ParseShutdownLog(std::string_view text);

}  // namespace e2e
