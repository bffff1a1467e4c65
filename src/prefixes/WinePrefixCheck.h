#pragma once

#include <filesystem>

#include "platform/Result.h"

// What makes a folder a Wine prefix the utility can open: Wine's registry file system.reg and
// a drive C (drive_c, as Wine makes it, or whatever dosdevices/c: leads to).
namespace fwx {

// Fails with a sentence for the user that names the folder and what it lacks.
Status checkWinePrefix(const std::filesystem::path& folder);

}  // namespace fwx
