#include "platform/registry/KeyExportFile.h"

#include <string>
#include <utility>

#include "platform/files/FileContent.h"
#include "platform/files/FileSpellings.h"
#include "platform/files/TextFile.h"
#include "platform/registry/RegistryExport.h"

namespace fwx {

Result<bool> exportRegistryKey(Machine& machine, std::string_view key, std::string_view windowsFile) {
  const auto target = hostPathOf(machine, windowsFile);
  if (!target) return Result<bool>::failure(target.error());
  const auto exported = machine.registryKeyExport(key);
  if (!exported) return Result<bool>::failure(exported.error());
  // An export is a work file, made afresh whenever it is needed, under the name it is asked
  // for: an old export in another letter case does not stay beside it.
  const auto written =
      replaceFile(machine, windowsFile, *exported ? **exported : emptyRegistryExport(), Durability::WorkFile);
  if (!written) return Result<bool>::failure(written.error());
  return exported->has_value();
}

KeyExportLines exportKeyLines(Machine& machine, std::string_view key, std::string_view windowsFile) {
  KeyExportLines exported;
  const auto fail = [&](KeyExportLines::Failure failure, std::string reason) {
    exported.failure = failure;
    exported.reason = std::move(reason);
    return std::move(exported);
  };
  if (Status removed = removeFileInAnySpelling(machine, windowsFile); !removed) {
    return fail(KeyExportLines::Failure::Export, removed.error());
  }
  auto found = exportRegistryKey(machine, key, windowsFile);
  if (!found) return fail(KeyExportLines::Failure::Export, found.error());
  // Found once the export is written: no earlier spelling is left to be found instead.
  auto path = hostPathOf(machine, windowsFile);
  auto lines = path ? readTextLines(*path, kRegistryFileLimit) : Result<Lines>::failure(path.error());
  if (!lines) return fail(KeyExportLines::Failure::Read, lines.error());
  exported.lines = std::move(*lines);
  exported.keyFound = *found;
  return exported;
}

}  // namespace fwx
