/*
 * Reads and writes the remembered prefix in the settings file. storedPrefixIn and settingsTextFor
 * convert between INI text and StoredPrefix, settingsFileLocation chooses where the file lives,
 * and readSettingsFile and writeSettingsFile wrap that conversion in checks of the file's kind and
 * size. Every failure sentence ends by saying that the prefix chosen before is not known or not
 * remembered.
 */
#include "prefixes/ProgramSettingsFile.h"

#include <system_error>

#include "platform/files/FileContent.h"
#include "platform/files/TextFile.h"
#include "text/IniText.h"

namespace fwx {
namespace fs = std::filesystem;

namespace {
// These are the keys that settingsTextFor writes under [GamePrefix], looked up by section and key
// in parseIniText's result.
constexpr const char* kPathKey = "GamePrefix/path";
constexpr const char* kLauncherKey = "GamePrefix/launcher";
constexpr std::string_view kNotRemembered = ", so the Wine prefix chosen last time is not known.";

std::string settingsFileName(const fs::path& file) { return "The settings file \"" + file.string() + "\""; }
}  // namespace

std::optional<StoredPrefix> storedPrefixIn(std::string_view settingsText) {
  const auto values = parseIniText(settingsText);
  const auto path = values.find(kPathKey);
  // A missing or empty path means no prefix, even when a launcher is present; a missing launcher
  // leaves it empty.
  if (path == values.end() || path->second.bytes.empty()) return std::nullopt;
  StoredPrefix prefix{fs::path(path->second.bytes), {}};
  if (const auto launcher = values.find(kLauncherKey); launcher != values.end()) {
    prefix.launcher = launcher->second.bytes;
  }
  return prefix;
}

std::string settingsTextFor(const StoredPrefix& prefix) {
  // The keys in the order Qt writes them: sorted.
  return "[GamePrefix]\n" + iniLine("launcher", prefix.launcher) + iniLine("path", prefix.root.string());
}

fs::path settingsFileLocation(const char* xdgConfigHome, const fs::path& home) {
  // An unset or relative XDG_CONFIG_HOME falls back to home/.config; for example "conf" with home
  // /home/x gives /home/x/.config/fairwaydex/fairwaydex.conf.
  const fs::path configHome = xdgConfigHome != nullptr && fs::path(xdgConfigHome).is_absolute()
                                  ? fs::path(xdgConfigHome)
                                  : home / ".config";
  return configHome / "fairwaydex" / "fairwaydex.conf";
}

Expected<std::optional<StoredPrefix>> readSettingsFile(const fs::path& file) {
  const FileCheck check = checkRegularFile(file, kSettingsFileLimit);
  switch (check.problem) {
    case FileProblem::None: break;
    // A missing file is not an error: the result is an empty optional, the same as a file that
    // names no prefix.
    case FileProblem::Missing: return std::optional<StoredPrefix>();  // nothing chosen yet
    case FileProblem::NotRegular:
      return failure(FailureKind::NotRegular,
                     settingsFileName(file) + " is not a regular file and is not read" + std::string(kNotRemembered));
    case FileProblem::TooLarge:
      return failure(FailureKind::TooLarge, settingsFileName(file) + " holds " + std::to_string(check.size) +
                                                " bytes, more than the " + std::to_string(kSettingsFileLimit) +
                                                " this utility reads of it" + std::string(kNotRemembered));
    case FileProblem::Unreadable:
      return failure(FailureKind::Unreadable, settingsFileName(file) + " cannot be read (" + check.error.message() +
                                                  ")" + std::string(kNotRemembered));
  }
  // Read through the bounded reader all the same: the file may change between the look and the read.
  auto text = readRegularFile(file, kSettingsFileLimit, BeyondLimit::Fail);
  // A failure from the read keeps the reader's kind and sentence and adds the same ending as the
  // checks above.
  if (!text) return failure(text.error().kind, text.error().message + std::string(kNotRemembered));
  return storedPrefixIn(*text);
}

Status writeSettingsFile(const fs::path& file, const std::optional<StoredPrefix>& prefix) {
  std::error_code ec;
  fs::path target = file;
  // A settings file kept elsewhere and linked here (a dotfiles folder) stays where it is.
  if (fs::is_symlink(file, ec)) {
    // When the link cannot be resolved, target stays the link itself and the write goes to that
    // path.
    if (fs::path resolved = fs::canonical(file, ec); !ec) target = resolved;
  }
  const fs::file_status status = fs::status(target, ec);
  // A missing target passes this check; only an existing file that is not regular is refused.
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    return failure(FailureKind::NotRegular,
                   settingsFileName(target) +
                       " is not a regular file and is left as it is, so the Wine prefix chosen is not remembered.");
  }
  // Its error code is not looked at; the write that follows decides the outcome.
  fs::create_directories(target.parent_path(), ec);
  // An empty optional writes an empty file rather than removing it, so a later read finds no path
  // and returns nothing.
  return writeFileAtomically(target, prefix ? settingsTextFor(*prefix) : std::string());
}

}  // namespace fwx
