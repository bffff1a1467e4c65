#include "platform/WinePrefix.h"

#include <system_error>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/WindowsPath.h"

namespace fwx {
namespace fs = std::filesystem;

WinePrefix::WinePrefix(fs::path root) : root_(std::move(root)) {}

fs::path WinePrefix::defaultLocation(const char* winePrefixVariable, const char* home) {
  if (winePrefixVariable != nullptr && *winePrefixVariable != '\0') {
    std::string value(winePrefixVariable);
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    return fs::path(value);
  }
  return fs::path(home != nullptr ? home : "") / ".wine";
}

std::optional<fs::path> WinePrefix::driveFolder(char letter) const {
  if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))) return std::nullopt;
  const char lower = static_cast<char>(letter | 0x20);
  const fs::path drive = root_ / "dosdevices" / std::string{lower, ':'};
  std::error_code ec;
  if (!fs::is_directory(drive, ec)) return std::nullopt;
  return drive;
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
