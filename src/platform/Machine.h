#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Result.h"
#include "text/Lines.h"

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
  virtual Result<std::optional<std::string>> registryKeyExport(std::string_view key) = 0;

  // Writes the export of `key` to the work file `windowsFile`, complete before it returns. A
  // key that does not exist gives an export with no value lines and the answer false; a
  // failure to read the registry or write the file is an error.
  Result<bool> exportRegistryKey(std::string_view key, std::string_view windowsFile);
};

// A key exported afresh into a work file and read back, or the step that failed.
struct KeyExportLines {
  enum class Failure {
    None,
    Export,  // the old file could not be removed or the export not made
    Read,    // the export was made but cannot be read back
  };
  Failure failure = Failure::None;
  std::string reason;     // the system's words for a failure
  Lines lines;
  bool keyFound = false;  // false: the key does not exist and the export has no value lines
};

// Removes the old work file `windowsFile` in every spelling of its name, exports `key` into it
// and reads its lines back from the file the export wrote.
KeyExportLines exportKeyLines(Machine& machine, std::string_view key, std::string_view windowsFile);

// The host path of a Windows path, or an error naming the machine.
Result<std::filesystem::path> hostPathOf(const Machine& machine, std::string_view windowsPath);

}  // namespace fwx
