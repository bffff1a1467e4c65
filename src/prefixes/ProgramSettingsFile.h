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
// as every outside file is: a regular file only, whole, and never beyond its limit.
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

// $XDG_CONFIG_HOME/fairwaydex/fairwaydex.conf where that is an absolute path, else
// <home>/.config/fairwaydex/fairwaydex.conf, as Qt's settings place it.
std::filesystem::path settingsFileLocation(const char* xdgConfigHome, const std::filesystem::path& home);

// The prefix the file names; nothing when there is no file or it names none. A file that cannot
// be read is a failure whose message is a sentence naming it, of the kind NotRegular, TooLarge
// or Unreadable.
Expected<std::optional<StoredPrefix>> readSettingsFile(const std::filesystem::path& file);

// Replaces the file with one that names `prefix` (nothing: no prefix), written whole beside it
// and renamed over it. Only a regular file is replaced (a link to one: the file it leads to);
// a folder, a pipe, a device or a socket in its place is left alone and named in the failure.
Status writeSettingsFile(const std::filesystem::path& file, const std::optional<StoredPrefix>& prefix);

}  // namespace fwx
