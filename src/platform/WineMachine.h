#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Machine.h"
#include "platform/WinePrefix.h"
#include "platform/registry/RegistryHive.h"

// The machine of a Wine prefix: Windows paths map into its drives, and registry exports come
// from its system.reg (HKEY_LOCAL_MACHINE), made in-process and complete on return.
namespace fwx {

class WineMachine : public Machine {
 public:
  explicit WineMachine(WinePrefix prefix);

  const WinePrefix& prefix() const { return prefix_; }

  std::string description() const override;
  std::optional<std::filesystem::path> hostPath(std::string_view windowsPath) const override;
  Expected<std::optional<std::string>> registryKeyExport(std::string_view key) override;

 private:
  // The hive as system.reg stands now. Wine rewrites the file (by rename) some seconds after
  // a change, so it is read again whenever its size or time differ from the copy held.
  Expected<const RegistryHive*> currentHive();

  struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    bool operator==(const FileStamp&) const = default;
  };

  WinePrefix prefix_;
  RegistryHive hive_;
  std::optional<FileStamp> hiveStamp_;  // nothing until a hive has been read
};

}  // namespace fwx
