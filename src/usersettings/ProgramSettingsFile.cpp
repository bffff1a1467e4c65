#include "usersettings/ProgramSettingsFile.h"

#include <algorithm>
#include <system_error>

#include "platform/files/FileContent.h"
#include "platform/files/TextFile.h"
#include "text/IniText.h"

namespace fwx {
namespace fs = std::filesystem;

namespace {
constexpr const char* kPathKey = "GamePrefix/path";
constexpr const char* kLauncherKey = "GamePrefix/launcher";
constexpr std::string_view kNotRemembered = ", so the Wine prefix chosen last time is not known.";

std::string settingsFileName(const fs::path& file) { return "The settings file \"" + file.string() + "\""; }
}  // namespace

std::optional<StoredPrefix> storedPrefixIn(std::string_view settingsText) {
  const auto values = parseIniText(settingsText);
  const auto path = values.find(kPathKey);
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
  const fs::path configHome =
      xdgConfigHome != nullptr && fs::path(xdgConfigHome).is_absolute() ? fs::path(xdgConfigHome) : home / ".config";
  return configHome / "fairwaydex" / "fairwaydex.conf";
}

namespace {

// The name between the brackets of a section's header line, or nothing for any other line.
std::optional<std::string_view> sectionHeader(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return line.substr(1, line.size() - 2);
}

}  // namespace

std::string withSectionReplaced(std::string_view text, std::string_view section, std::string_view sectionText) {
  std::string kept;
  bool inSection = false;
  bool replaced = false;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    if (const auto header = sectionHeader(line)) {
      inSection = *header == section;
      if (inSection && !replaced) {
        kept += sectionText;
        replaced = true;
        // Qt writes a blank line between sections: the one before the next is kept.
        if (!sectionText.empty()) kept += '\n';
      }
    }
    if (!inSection) {
      kept += line;
      if (end < text.size()) kept += '\n';
    }
    start = end + 1;
  }
  if (!replaced && !sectionText.empty()) {
    if (!kept.empty() && kept.back() != '\n') kept += '\n';
    if (!kept.empty() && kept.find_last_not_of('\n') + 2 == kept.size()) kept += '\n';
    kept += sectionText;
  }
  // A section that ended the text leaves one line end, as Qt ends its files.
  while (kept.size() >= 2 && kept.ends_with("\n\n")) kept.pop_back();
  if (kept.find_first_not_of("\r\n") == std::string::npos) kept.clear();
  return kept;
}

Expected<std::string> readSettingsText(const fs::path& file, std::string_view consequence) {
  const std::string then(consequence);
  const FileCheck check = checkRegularFile(file, kSettingsFileLimit);
  switch (check.problem) {
    case FileProblem::None: break;
    case FileProblem::Missing: return std::string();  // nothing kept yet
    case FileProblem::NotRegular:
      return failure(FailureKind::NotRegular, settingsFileName(file) + " is not a regular file and is not read" + then);
    case FileProblem::TooLarge:
      return failure(FailureKind::TooLarge, settingsFileName(file) + " holds " + std::to_string(check.size) +
                                                " bytes, more than the " + std::to_string(kSettingsFileLimit) +
                                                " this utility reads of it" + then);
    case FileProblem::Unreadable:
      return failure(FailureKind::Unreadable,
                     settingsFileName(file) + " cannot be read (" + check.error.message() + ")" + then);
  }
  // Read through the bounded reader all the same: the file may change between the look and the read.
  auto text = readRegularFile(file, kSettingsFileLimit, BeyondLimit::Fail);
  if (!text) return failure(text.error().kind, text.error().message + then);
  return std::move(*text);
}

Expected<std::optional<StoredPrefix>> readSettingsFile(const fs::path& file) {
  auto text = readSettingsText(file, kNotRemembered);
  if (!text) return failure(text.error());
  return storedPrefixIn(*text);
}

Status writeSettingsSection(const fs::path& file, std::string_view section, std::string_view sectionText,
                            std::string_view consequence) {
  std::error_code ec;
  fs::path target = file;
  // A settings file kept elsewhere and linked here (a dotfiles folder) stays where it is.
  if (fs::is_symlink(file, ec)) {
    if (fs::path resolved = fs::canonical(file, ec); !ec) target = resolved;
  }
  const fs::file_status status = fs::status(target, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    return failure(FailureKind::NotRegular,
                   settingsFileName(target) + " is not a regular file and is left as it is" + std::string(consequence));
  }
  // The other sections are kept; a file that cannot be read is replaced whole, as it always was.
  const auto before = readSettingsText(target, consequence);
  const std::string text = withSectionReplaced(before ? *before : std::string(), section, sectionText);
  fs::create_directories(target.parent_path(), ec);
  return writeFileAtomically(target, text);
}

Status writeSettingsFile(const fs::path& file, const std::optional<StoredPrefix>& prefix) {
  return writeSettingsSection(file, "GamePrefix", prefix ? settingsTextFor(*prefix) : std::string(),
                              ", so the Wine prefix chosen is not remembered.");
}

}  // namespace fwx
