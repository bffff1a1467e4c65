#pragma once

#include <string_view>

#include "platform/Expected.h"
#include "platform/registry/KeyPresence.h"

// A quick look into Wine's registry file for one key, without reading the whole hive.
namespace fwx {

class SequentialFile;

// Whether a system.reg read from `file` holds the HKEY_LOCAL_MACHINE key `keyAsTyped` in either
// registry view (a key line at or below it, names compared as RegistryHive::exportKey does).
// Reads only as far as the first such key line, so a large hive that has the key near its
// start costs little. A text that is not a Wine registry holds no key.
Expected<KeyPresence> hiveFileHasKey(SequentialFile& file, std::string_view keyAsTyped);

}  // namespace fwx
