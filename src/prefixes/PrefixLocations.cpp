#include "prefixes/PrefixLocations.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "platform/files/FileContent.h"
#include "prefixes/LutrisConfig.h"

namespace fwx {
namespace fs = std::filesystem;

namespace {

// The folders directly inside `parent`, sorted by name; none when it cannot be read.
std::vector<fs::path> subfolders(const fs::path& parent) {
  std::vector<fs::path> folders;
  std::error_code ec;
  for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_directory(typeError)) folders.push_back(it->path());
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

// The files directly inside `parent` whose names end in .yml or .yaml, sorted by name.
std::vector<fs::path> yamlFiles(const fs::path& parent) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
    const auto extension = it->path().extension();
    if (extension == ".yml" || extension == ".yaml") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A launcher's small configuration file; nothing when it is not a readable regular file or
// is larger than any such file is.
std::optional<std::string> smallFile(const fs::path& path) {
  auto text = readRegularFile(path, kLutrisGameFileLimit, BeyondLimit::Fail);
  if (!text) return std::nullopt;
  return std::move(*text);
}

}  // namespace

std::vector<PrefixCandidate> candidatePrefixes(const fs::path& home) {
  std::vector<PrefixCandidate> candidates;
  if (!home.is_absolute()) return candidates;  // no $HOME: not the current folder instead
  const auto addFolder = [&](const fs::path& folder, const std::string& launcher) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) candidates.push_back({folder, launcher});
  };
  const auto addEachIn = [&](const fs::path& parent, const std::string& launcher) {
    for (const auto& folder : subfolders(parent)) candidates.push_back({folder, launcher});
  };

  addFolder(home / ".wine", "Wine");
  addEachIn(home / ".local/share/wineprefixes", "Winetricks");

  for (const auto* games : {".config/lutris/games", ".local/share/lutris/games"}) {
    for (const auto& config : yamlFiles(home / games)) {
      const auto text = smallFile(config);
      if (!text) continue;
      const auto prefix = lutrisGamePrefix(*text, home.string());
      if (prefix && fs::path(*prefix).is_absolute()) addFolder(fs::path(*prefix), "Lutris");
    }
  }
  addEachIn(home / "Games", "Lutris");

  addEachIn(home / ".PlayOnLinux/wineprefix", "PlayOnLinux");
  addEachIn(home / ".local/share/bottles/bottles", "Bottles");
  addEachIn(home / ".var/app/com.usebottles.bottles/data/bottles/bottles", "Bottles (Flatpak)");

  for (const auto* steam : {".steam/steam/steamapps/compatdata", ".local/share/Steam/steamapps/compatdata"}) {
    for (const auto& game : subfolders(home / steam)) {
      addFolder(game / "pfx", "Steam Play (app " + game.filename().string() + ")");
    }
  }
  return candidates;
}

}  // namespace fwx
