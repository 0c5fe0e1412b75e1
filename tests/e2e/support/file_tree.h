#pragma once
// A listing of a directory tree with each file's size and last write time, to tell whether a
// program wrote anything there.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

struct FileFacts {
  bool directory = false;
  std::uint64_t size = 0;        // 0 for a directory
  std::uint64_t write_time = 0;  // FILETIME; 0 for a directory, whose time moves with its files
  bool operator==(const FileFacts&) const = default;
};

// Keyed by the path below the root, "drive_c\windows\win.ini", in UTF-8.
using FileTree = std::map<std::string, FileFacts>;

// Everything below `root` except what `leave_out` names (by its path below the root; a left-out
// directory is not entered). Directories that are links are listed but not entered: they lead
// out of the tree. Throws std::runtime_error when `root` cannot be read.
FileTree ListTree(const std::wstring& root,
                  const std::function<bool(std::string_view path)>& leave_out);

// One line per path that was added, removed or changed; empty when the trees are the same.
std::vector<std::string> TreeChanges(const FileTree& before, const FileTree& after);

// The Wine prefix this process runs in, as a Windows path (Z:\...); empty when not under Wine.
std::wstring WinePrefixDirectory();

}  // namespace e2e
