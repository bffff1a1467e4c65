#include "platform/files/FileSpellings.h"

#include <string>
#include <system_error>

#include "platform/WinePrefix.h"
#include "text/Cp1252.h"

namespace fwx {
namespace fs = std::filesystem;

namespace {

// The file name of a Windows path (after its last backslash), as a host name.
fs::path hostName(std::string_view windowsPath) {
  const std::size_t slash = windowsPath.find_last_of("\\/");
  const std::string utf8 = cp1252ToUtf8(windowsPath.substr(slash == std::string_view::npos ? 0 : slash + 1));
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

Expected<fs::path> hostPathSpelledAs(const Machine& machine, std::string_view windowsPath) {
  auto resolved = hostPathOf(machine, windowsPath);
  if (!resolved) return resolved;
  return resolved->parent_path() / hostName(windowsPath);
}

Status removeOtherSpellings(const fs::path& file) {
#ifdef _WIN32
  // The file system itself ignores case: a folder never holds two spellings of one name.
  (void)file;
  return {};
#else
  const std::string name = file.filename().string();
  std::error_code ec;
  std::vector<fs::path> others;
  for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry == name || !sameNameIgnoringCase(entry, name)) continue;
    // On a file system that ignores case itself, the entry may be the file just written.
    std::error_code same;
    if (fs::equivalent(it->path(), file, same)) continue;
    std::error_code typeError;
    if (it->is_regular_file(typeError) || it->is_symlink(typeError)) others.push_back(it->path());
  }
  for (const auto& other : others) {
    if (auto removed = removeFileIfPresent(other); !removed) return removed;
  }
  return {};
#endif
}

Expected<fs::path> replaceFile(const Machine& machine, std::string_view windowsPath, std::string_view bytes,
                               Durability durability) {
  auto target = hostPathSpelledAs(machine, windowsPath);
  if (!target) return target;
  // Written first, the old spellings removed after: a failed write leaves the old file as it was.
  if (auto written = writeFileAtomically(*target, bytes, durability); !written) {
    return failure(written.error());
  }
  if (auto removed = removeOtherSpellings(*target); !removed) return failure(removed.error());
  return target;
}

Expected<fs::path> replaceFileIn(FolderNames& names, std::string_view name, std::string_view bytes,
                                 Durability durability) {
  const fs::path target = names.folder() / fs::path(std::u8string(name.begin(), name.end()));
  if (auto written = writeFileAtomically(target, bytes, durability); !written) return failure(written.error());
  names.added(name);
  for (const std::string& other : names.otherSpellings(name)) {
#ifndef _WIN32
    // As removeOtherSpellings: only files and links go, never the file just written under
    // another name of a file system that ignores case.
    const fs::path path = names.folder() / fs::path(std::u8string(other.begin(), other.end()));
    std::error_code ec;
    const bool fileOrLink = fs::is_regular_file(path, ec) || fs::is_symlink(fs::symlink_status(path, ec));
    std::error_code same;
    if (!fileOrLink || fs::equivalent(path, target, same)) continue;
    if (auto removed = removeFileIfPresent(path); !removed) return failure(removed.error());
#endif
    // On Windows the folder holds one spelling of a name: the one just written.
    names.removed(other);
  }
  return target;
}

Expected<fs::path> replaceTextFile(const Machine& machine, std::string_view windowsPath, const Lines& lines,
                                   Durability durability) {
  return replaceFile(machine, windowsPath, joinLines(lines), durability);
}

Status removeFileInAnySpelling(const Machine& machine, std::string_view windowsPath) {
  auto target = hostPathSpelledAs(machine, windowsPath);
  if (!target) return failure(target.error());
  if (auto removed = removeFileIfPresent(*target); !removed) return removed;
  return removeOtherSpellings(*target);
}

}  // namespace fwx
