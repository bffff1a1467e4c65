#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Expected.h"

// The user's settings file (~/.config/fairwaydex/fairwaydex.conf): the Wine prefix chosen last
// time, in the INI form Qt's settings have always written it there:
//
//   [GamePrefix]
//   launcher=Lutris
//   path=/home/x/Games/golf
//
// A path whose bytes are not UTF-8 is kept as @ByteArray(...), byte for byte. The file is read
// as every outside file is: a regular file only, whole, and never beyond its limit. It holds
// other sections too (the windows' places, [WindowGeometry]): each writer replaces only its
// own section and keeps every other line as it was.
namespace fwx {

// Far beyond the few lines the program writes there.
inline constexpr std::size_t kSettingsFileLimit = std::size_t{64} << 10;

struct StoredPrefix {
  std::filesystem::path root;  // the bytes as the system spells them
  std::string launcher;        // UTF-8
  bool operator==(const StoredPrefix&) const = default;
};

// The prefix a settings text names, or nothing.
std::optional<StoredPrefix> storedPrefixIn(std::string_view settingsText);
// The text that names `prefix`.
std::string settingsTextFor(const StoredPrefix& prefix);

// `text` with the section named `section` (its header and every line up to the next header)
// replaced by `sectionText` (a header and its keys), or taken out when `sectionText` is empty;
// a section not there yet is added at the end. Every other line stays as it was.
std::string withSectionReplaced(std::string_view text, std::string_view section, std::string_view sectionText);

// $XDG_CONFIG_HOME/fairwaydex/fairwaydex.conf where that is an absolute path, else
// <home>/.config/fairwaydex/fairwaydex.conf, as Qt's settings place it.
std::filesystem::path settingsFileLocation(const char* xdgConfigHome, const std::filesystem::path& home);

// The prefix the file names; nothing when there is no file or it names none. A file that cannot
// be read is a failure whose message is a sentence naming it, of the kind NotRegular, TooLarge
// or Unreadable.
Expected<std::optional<StoredPrefix>> readSettingsFile(const std::filesystem::path& file);

// The file's whole text: empty when there is none; a failure as for readSettingsFile, whose
// message ends with `consequence` (", so ... is not known.").
Expected<std::string> readSettingsText(const std::filesystem::path& file, std::string_view consequence);

// Makes the file name `prefix` (nothing: no prefix), its other sections kept, written whole
// beside it and renamed over it. Only a regular file is replaced (a link to one: the file it
// leads to); a folder, a pipe, a device or a socket in its place is left alone and named in the
// failure.
Status writeSettingsFile(const std::filesystem::path& file, const std::optional<StoredPrefix>& prefix);

// The same for any section: `sectionText` in place of the section `section` (empty: taken out).
// A file that cannot be read (one beyond the limit) is replaced whole. `consequence` ends the
// message of a failure (", so ... is not remembered.").
Status writeSettingsSection(const std::filesystem::path& file, std::string_view section, std::string_view sectionText,
                            std::string_view consequence);

}  // namespace fwx
