#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A Wine prefix is the Windows machine the game runs on. Windows paths (8-bit text, as the
// game and the utility's files spell them) become host paths under the prefix's dosdevices.
namespace fwx {

class WinePrefix {
 public:
  explicit WinePrefix(std::filesystem::path root);

  // $WINEPREFIX when set (trailing slashes dropped), else $HOME/.wine; without a HOME that
  // names a folder, .wine in the account's home folder from the password database. Empty when
  // there is none at all: a prefix with no place, whose drives map nothing.
  static std::filesystem::path defaultLocation(const char* winePrefixVariable, const char* home);

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path systemRegistry() const { return root_ / "system.reg"; }

  // The drive's folder (dosdevices/x: followed), or nothing when the prefix has no such drive.
  // Without a dosdevices/c: at all, drive C is drive_c, as Wine takes it.
  std::optional<std::filesystem::path> driveFolder(char letter) const;

  // The host path of "X:\a\b". Each component that does not exist as spelled is matched
  // case-insensitively against its folder, as Windows and Wine do; components that do not
  // exist at all keep their spelling, so the result can name a file about to be created.
  // Nothing for a path without a mapped drive letter, or with an empty, "." or ".." component
  // or a control character in it.
  std::optional<std::filesystem::path> hostPath(std::string_view windowsPath) const;

 private:
  std::filesystem::path root_;
};

// The home folder of the account the program runs as (the password database), if it has one.
std::optional<std::filesystem::path> accountHomeFolder();

// The user's home folder: $HOME (given here) when it is an absolute path, else the account's
// home folder; empty when there is neither, never a folder relative to the current one.
std::filesystem::path userHomeFolder(const char* homeVariable);

}  // namespace fwx
