#pragma once
// Log files that a helper process writes while a test reads them.

#include <string>
#include <string_view>

namespace e2e {

// A fresh path in the temporary folder, unique to this test process and call.
std::wstring NewTempLogPath(std::wstring_view prefix);
// Everything written so far; empty when the file does not exist yet.
std::string ReadSharedFile(const std::wstring& path);

}  // namespace e2e
