#include "platform/WineMachine.h"

#include <system_error>

#include "platform/Expected.h"
#include "platform/files/FileContent.h"

namespace fwx {
namespace fs = std::filesystem;

WineMachine::WineMachine(WinePrefix prefix) : prefix_(std::move(prefix)) {}

std::string WineMachine::description() const { return "the Wine prefix " + prefix_.root().string(); }

std::optional<fs::path> WineMachine::hostPath(std::string_view windowsPath) const {
  return prefix_.hostPath(windowsPath);
}

Expected<const RegistryHive*> WineMachine::currentHive() {
  const fs::path file = prefix_.systemRegistry();
  std::error_code ec;
  FileStamp stamp;
  stamp.size = fs::file_size(file, ec);
  if (!ec) stamp.written = fs::last_write_time(file, ec);
  if (!ec && hiveStamp_ == stamp && hive_.isWineRegistry()) return &hive_;

  hive_ = RegistryHive();  // free the old copy before the new one is read
  hiveStamp_.reset();
  // A registry that cannot be read, or is no registry, says nothing about the game: the
  // callers keep what they hold (the player's own list above all) instead of emptying it.
  auto content = loadFileContent(file);
  if (!content) return failure(content.error());
  hive_ = RegistryHive::parse(std::move(*content));
  if (!hive_.isWineRegistry()) {
    return failure(FailureKind::NotUnderstood,
                   "The file " + file.string() + " is not a Wine registry (its first line is not \"" +
                       std::string(RegistryHive::kVersionLine) + "\"), so nothing can be read from it.");
  }
  if (!ec) hiveStamp_ = stamp;
  return &hive_;
}

Expected<std::optional<std::string>> WineMachine::registryKeyExport(std::string_view key) {
  auto hive = currentHive();
  if (!hive) return failure(hive.error());
  return (*hive)->exportKey(key);
}

}  // namespace fwx
