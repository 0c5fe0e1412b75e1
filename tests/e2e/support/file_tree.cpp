#include "file_tree.h"

#include <windows.h>

#include <stdexcept>

#include "text.h"

namespace e2e {
namespace {

void ListInto(const std::wstring& root, const std::wstring& below,
              const std::function<bool(std::string_view)>& leave_out, FileTree& tree) {
  const std::wstring pattern = root + L"\\" + (below.empty() ? L"" : below + L"\\") + L"*";
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    if (below.empty()) throw std::runtime_error("cannot list " + Utf8(root));
    return;
  }
  do {
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const std::wstring path =
        below.empty() ? std::wstring(name) : below + L"\\" + std::wstring(name);
    const std::string key = Utf8(path);
    if (leave_out(key)) continue;
    const bool directory = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    FileFacts facts{directory, 0, 0};
    if (!directory) {
      facts.size = (std::uint64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow;
      facts.write_time = (std::uint64_t{found.ftLastWriteTime.dwHighDateTime} << 32) |
                         found.ftLastWriteTime.dwLowDateTime;
    }
    tree[key] = facts;
    if (directory && !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
      ListInto(root, path, leave_out, tree);
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace

FileTree ListTree(const std::wstring& root,
                  const std::function<bool(std::string_view path)>& leave_out) {
  FileTree tree;
  ListInto(root, L"", leave_out, tree);
  return tree;
}

std::vector<std::string> TreeChanges(const FileTree& before, const FileTree& after) {
  std::vector<std::string> changes;
  for (const auto& [path, facts] : before) {
    const auto now = after.find(path);
    if (now == after.end()) {
      changes.push_back("removed " + path);
    } else if (now->second != facts) {
      changes.push_back("changed " + path + " (size " + std::to_string(facts.size) + " -> " +
                        std::to_string(now->second.size) +
                        (now->second.write_time != facts.write_time ? ", written)" : ")"));
    }
  }
  for (const auto& [path, facts] : after) {
    if (!before.contains(path)) changes.push_back("added " + path);
  }
  return changes;
}

std::wstring WinePrefixDirectory() {
  wchar_t prefix[MAX_PATH + 1];
  const DWORD length = GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH || prefix[0] != L'/') return {};
  std::wstring path = L"Z:" + std::wstring(prefix, length);
  for (auto& c : path) {
    if (c == L'/') c = L'\\';
  }
  while (path.ends_with(L'\\')) path.pop_back();
  return path;
}

}  // namespace e2e
