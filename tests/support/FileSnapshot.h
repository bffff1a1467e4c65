#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "support/FileContent.h"

namespace fwx::test {

// A file's bytes (as a hash, so a failure prints short) and its date.
struct FileState {
  std::size_t size = 0;
  std::size_t hash = 0;
  std::filesystem::file_time_type written;
  bool operator==(const FileState&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const FileState& state) {
  return out << state.size << " bytes, hash " << state.hash << ", written " << state.written.time_since_epoch().count();
}

// Every file under a folder (or the one file named) by its path, to show that nothing changed.
using Snapshot = std::map<std::string, FileState>;

inline Snapshot snapshot(const std::filesystem::path& where) {
  namespace fs = std::filesystem;
  Snapshot files;
  const auto add = [&files](const fs::path& file) {
    const std::string bytes = fileContent(file);
    files[file.string()] = {bytes.size(), std::hash<std::string>{}(bytes), fs::last_write_time(file)};
  };
  std::error_code ec;
  if (fs::is_regular_file(where, ec)) {
    add(where);
    return files;
  }
  for (auto it = fs::recursive_directory_iterator(where, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file()) add(it->path());
  }
  return files;
}

}  // namespace fwx::test
