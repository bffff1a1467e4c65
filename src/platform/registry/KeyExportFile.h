#pragma once

#include <string>
#include <string_view>

#include "platform/Machine.h"
#include "platform/Result.h"
#include "text/Lines.h"

// A registry key exported into one of the utility's work files, as the registry editor would
// leave it there, and read back.
namespace fwx {

// Writes the machine's export of `key` to the work file `windowsFile`, complete before it
// returns. A key that does not exist gives an export with no value lines and the answer false;
// a failure to read the registry or write the file is an error.
Result<bool> exportRegistryKey(Machine& machine, std::string_view key, std::string_view windowsFile);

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

}  // namespace fwx
