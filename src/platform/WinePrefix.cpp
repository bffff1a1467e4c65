#include "platform/WinePrefix.h"

#include <system_error>
#include <vector>

#include "platform/WindowsPath.h"
#include "text/Cp1252.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace fwx {
namespace fs = std::filesystem;

WinePrefix::WinePrefix(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> accountHomeFolder() {
#ifdef _WIN32
  return std::nullopt;
#else
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') return std::nullopt;
  return fs::path(found->pw_dir);
#endif
}

fs::path userHomeFolder(const char* homeVariable) {
  if (homeVariable != nullptr && *homeVariable == '/') return fs::path(homeVariable);
  return accountHomeFolder().value_or(fs::path());
}

fs::path WinePrefix::defaultLocation(const char* winePrefixVariable, const char* home) {
  if (winePrefixVariable != nullptr && *winePrefixVariable != '\0') {
    std::string value(winePrefixVariable);
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    return fs::path(value);
  }
  // Without a usable HOME, the account's home folder, as Wine itself finds it.
  const fs::path userHome = userHomeFolder(home);
  return userHome.empty() ? fs::path() : userHome / ".wine";
}

std::optional<fs::path> WinePrefix::driveFolder(char letter) const {
  if (!root_.is_absolute()) return std::nullopt;  // a prefix is never relative to the current folder
  if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))) return std::nullopt;
  const char lower = static_cast<char>(letter | 0x20);
  const fs::path drive = root_ / "dosdevices" / std::string{lower, ':'};
  std::error_code ec;
  if (fs::is_directory(drive, ec)) return drive;
  // A prefix copied to a disk without links has drive_c but no dosdevices/c:; Wine then
  // makes c: lead to drive_c again, so drive C is drive_c. A c: that is there but leads
  // nowhere is a broken drive, not a missing one.
  if (lower == 'c' && !fs::exists(fs::symlink_status(drive, ec)) && fs::is_directory(root_ / "drive_c", ec)) {
    return root_ / "drive_c";
  }
  return std::nullopt;
}

std::optional<fs::path> WinePrefix::hostPath(std::string_view windowsPath) const {
  const std::optional<WindowsPathParts> parts = splitWindowsPath(windowsPath);
  if (!parts) return std::nullopt;
  auto drive = driveFolder(parts->drive);
  if (!drive) return std::nullopt;
  const std::vector<std::string>& components = parts->components;

  // The common case: the path exists exactly as spelled.
  fs::path exact = *drive;
  for (const auto& component : components) exact /= cp1252ToUtf8(component);
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;

  fs::path resolved = *drive;
  bool stillOnDisk = true;
  for (const auto& component : components) {
    const std::string name = cp1252ToUtf8(component);
    if (stillOnDisk && !fs::exists(resolved / name, ec)) {
      std::optional<std::string> match;
      for (fs::directory_iterator it(resolved, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (sameNameIgnoringCase(entry, name)) {
          match = entry;
          break;
        }
      }
      if (match) {
        resolved /= *match;
        continue;
      }
      stillOnDisk = false;
    }
    resolved /= name;
  }
  return resolved;
}

}  // namespace fwx
