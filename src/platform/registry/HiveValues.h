#pragma once

#include <cstddef>
#include <string_view>

#include "platform/registry/HiveText.h"
#include "platform/registry/RegistryExport.h"

// The value lines of a key in Wine's registry file, read into the values the export writes.
namespace fwx::hive {

// One value line ("name"=data or @=data) whose name starts at line[i]; hex data continued
// after a trailing backslash is read on from `lines`. False for a malformed one, which is
// skipped.
bool parseValue(std::string_view line, std::size_t i, LineReader& lines, RegistryValue& value);

}  // namespace fwx::hive
