#include "platform/Machine.h"

#include <string>

#include "platform/RegistryExport.h"
#include "platform/TextFile.h"

namespace fwx {

Result<std::filesystem::path> hostPathOf(const Machine& machine, std::string_view windowsPath) {
  auto host = machine.hostPath(windowsPath);
  if (!host) {
    return Result<std::filesystem::path>::failure("The path " + std::string(windowsPath) + " has no place on " +
                                                  machine.description() + " (is its drive missing?).");
  }
  return *host;
}

Result<bool> Machine::exportRegistryKey(std::string_view key, std::string_view windowsFile) {
  const auto target = hostPathOf(*this, windowsFile);
  if (!target) return Result<bool>::failure(target.error());
  const auto exported = registryKeyExport(key);
  if (!exported) return Result<bool>::failure(exported.error());
  // An export is a work file, made afresh whenever it is needed.
  const Status written =
      writeFileAtomically(*target, *exported ? **exported : emptyRegistryExport(), Durability::WorkFile);
  if (!written) return Result<bool>::failure(written.error());
  return exported->has_value();
}

Result<KeyExportLines> exportKeyLines(Machine& machine, std::string_view key, std::string_view windowsFile) {
  auto path = hostPathOf(machine, windowsFile);
  if (!path) return Result<KeyExportLines>::failure(path.error());
  if (Status removed = removeFileIfPresent(*path); !removed) return Result<KeyExportLines>::failure(removed.error());
  auto found = machine.exportRegistryKey(key, windowsFile);
  if (!found) return Result<KeyExportLines>::failure(found.error());
  auto lines = readTextLines(*path);
  if (!lines) return Result<KeyExportLines>::failure(lines.error());
  return KeyExportLines{std::move(*lines), *found};
}

}  // namespace fwx
