#include "platform/registry/KeyExportFile.h"

#include <string>
#include <utility>

#include "platform/files/FileContent.h"
#include "platform/files/FileSpellings.h"
#include "platform/files/TextFile.h"
#include "platform/registry/RegistryExport.h"

namespace fwx {

Expected<KeyPresence> exportRegistryKey(Machine& machine, std::string_view key, std::string_view windowsFile) {
  const auto target = hostPathOf(machine, windowsFile);
  if (!target) return failure(target.error());
  const auto exported = machine.registryKeyExport(key);
  if (!exported) return failure(exported.error());
  // An export is a work file, made afresh whenever it is needed, under the name it is asked
  // for: an old export in another letter case does not stay beside it.
  const auto written =
      replaceFile(machine, windowsFile, *exported ? **exported : emptyRegistryExport(), Durability::WorkFile);
  if (!written) return failure(written.error());
  return exported->has_value() ? KeyPresence::Present : KeyPresence::Absent;
}

Expected<ExportedKey> exportKeyLines(Machine& machine, std::string_view key, std::string_view windowsFile) {
  const auto notExported = [](const Failure& failed) { return failure(FailureKind::NotExported, failed.message); };
  if (Status removed = removeFileInAnySpelling(machine, windowsFile); !removed) return notExported(removed.error());
  auto presence = exportRegistryKey(machine, key, windowsFile);
  if (!presence) return notExported(presence.error());
  // Found once the export is written: no earlier spelling is left to be found instead.
  auto path = hostPathOf(machine, windowsFile);
  if (!path) return failure(path.error());
  auto lines = readTextLines(*path, kRegistryFileLimit);
  if (!lines) return failure(lines.error());
  return ExportedKey{std::move(*lines), *presence};
}

}  // namespace fwx
