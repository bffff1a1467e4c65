/*
 * Keeps the prefix last chosen in the settings file, which is read anew on each load or forget and
 * rewritten on save or forget. The first read or write error on this object is logged and shown;
 * any later ones are not. After an error, the program behaves as though nothing is remembered.
 */
#include "prefixes/ui/RememberedPrefix.h"

#include <cstdlib>

#include "platform/Messages.h"
#include "text/Cp1252.h"
#include "usersettings/ProgramSettingsFile.h"

namespace fwx {

RememberedPrefix::RememberedPrefix(std::filesystem::path settingsFile, Messages& messages)
    : file_(std::move(settingsFile)), messages_(messages) {}

std::optional<PrefixChoice> RememberedPrefix::load() {
  const auto read = readSettingsFile(file_);
  if (!read) tellOnce(read.error().message);
  // A file that was read but holds no prefix also gives nothing, without telling.
  if (!read || !*read) return std::nullopt;
  const StoredPrefix& prefix = **read;
  return PrefixChoice{prefix.root, QString::fromStdString(prefix.launcher)};
}

void RememberedPrefix::save(const PrefixChoice& prefix) {
  if (const Status written = writeSettingsFile(file_, StoredPrefix{prefix.root, prefix.origin.toStdString()});
      !written) {
    tellOnce(written.error().message);
  }
}

void RememberedPrefix::forget(const std::filesystem::path& root) {
  const auto read = readSettingsFile(file_);
  // Nothing is written when a different prefix is stored now, so a choice made since survives; a
  // read failure here is not told.
  if (!read || !*read || (*read)->root != root) return;
  if (const Status written = writeSettingsFile(file_, std::nullopt); !written) tellOnce(written.error().message);
}

void RememberedPrefix::tellOnce(const std::string& problem) {
  if (told_) return;
  told_ = true;
  qCInfo(prefixLog).noquote() << "settings:" << QString::fromStdString(problem);
  messages_.show(utf8ToCp1252(problem));
}

std::filesystem::path programSettingsFile(const std::filesystem::path& home) {
  // An unset XDG_CONFIG_HOME reaches settingsFileLocation as a null pointer.
  return settingsFileLocation(std::getenv("XDG_CONFIG_HOME"), home);
}

}  // namespace fwx
