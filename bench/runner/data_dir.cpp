/*
 * Joins file names to one process-wide folder with a backslash; setting an empty folder unsets it
 * again.
 */
#include "data_dir.h"

#include <utility>

namespace bench {
namespace {

std::wstring data_dir;

}  // namespace

void SetDataDir(std::wstring dir) { data_dir = std::move(dir); }

std::optional<std::wstring> DataFile(std::wstring_view name) {
  if (data_dir.empty()) return std::nullopt;
  return data_dir + L"\\" + std::wstring(name);
}

}  // namespace bench
