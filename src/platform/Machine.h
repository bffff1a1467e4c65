#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Expected.h"

// The Windows machine under the utility: where its Windows paths live on the host and how its
// registry is exported. On Linux it is a Wine prefix; on Windows, the machine itself.
namespace fwx {

class Machine {
 public:
  virtual ~Machine() = default;

  // A short description for messages ("the Wine prefix /home/x/.wine").
  virtual std::string description() const = 0;

  // The host path of a Windows path (8-bit text), or nothing when it cannot be mapped.
  virtual std::optional<std::filesystem::path> hostPath(std::string_view windowsPath) const = 0;

  // The registry editor's text export of `key` (as typed, e.g.
  // "HKEY_LOCAL_MACHINE\SOFTWARE\...\Courses") with its sub-keys and values. Nothing for a
  // key that does not exist; an error when the registry cannot be read.
  virtual Expected<std::optional<std::string>> registryKeyExport(std::string_view key) = 0;
};

// The host path of a Windows path, or an error naming the machine.
Expected<std::filesystem::path> hostPathOf(const Machine& machine, std::string_view windowsPath);

}  // namespace fwx
