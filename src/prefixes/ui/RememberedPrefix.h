#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "prefixes/ui/PrefixChoice.h"

namespace fwx {

class Messages;

// The prefix the user last chose in the chooser or by folder, kept in the user's settings file
// (prefixes/ProgramSettingsFile.h). A settings file that cannot be read or written (a pipe, a
// device or a folder in its place, one of gigabytes) is told once a run; the program then goes
// on as if nothing had been chosen before.
class RememberedPrefix {
 public:
  RememberedPrefix(std::filesystem::path settingsFile, Messages& messages);

  // The prefix chosen last time, as it was written (not checked).
  std::optional<PrefixChoice> load();
  void save(const PrefixChoice& prefix);
  // Forgets the remembered prefix when it is `root`.
  void forget(const std::filesystem::path& root);

  const std::filesystem::path& file() const { return file_; }

 private:
  void tellOnce(const std::string& problem);

  std::filesystem::path file_;
  Messages& messages_;
  bool told_ = false;
};

// The program's settings file for the user running it: $XDG_CONFIG_HOME or ~/.config, then
// fairwaydex/fairwaydex.conf, where Qt's settings have always kept it.
std::filesystem::path programSettingsFile(const std::filesystem::path& home);

}  // namespace fwx
