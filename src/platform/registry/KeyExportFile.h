#pragma once

#include <string>
#include <string_view>

#include "platform/Expected.h"
#include "platform/Machine.h"
#include "platform/registry/KeyPresence.h"
#include "text/Lines.h"

// A registry key exported into one of the utility's work files, as the registry editor would
// leave it there, and read back.
namespace fwx {

// Writes the machine's export of `key` to the work file `windowsFile`, complete before it
// returns. A key that does not exist gives an export with no value lines and the answer
// Absent; a failure to read the registry or write the file is a failure.
Expected<KeyPresence> exportRegistryKey(Machine& machine, std::string_view key, std::string_view windowsFile);

// A key exported afresh into a work file and read back.
struct ExportedKey {
  Lines lines;
  KeyPresence presence = KeyPresence::Absent;  // Absent: the export has no value lines
};

// Removes the old work file `windowsFile` in every spelling of its name, exports `key` into it
// and reads its lines back from the file the export wrote. When the old file cannot be removed
// or the export not made, the failure is of the kind NotExported; when the export cannot be
// read back, it keeps the read's own kind. Its message is the system's words either way.
Expected<ExportedKey> exportKeyLines(Machine& machine, std::string_view key, std::string_view windowsFile);

}  // namespace fwx
