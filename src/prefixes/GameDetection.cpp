#include "prefixes/GameDetection.h"

#include "platform/RegistryHive.h"
#include "platform/SequentialFile.h"
#include "startup/Workspace.h"

namespace fwx {

Result<bool> prefixHasGame(const std::filesystem::path& prefixRoot) {
  auto file = openRegularFile(prefixRoot / "system.reg");
  if (!file) return Result<bool>::failure(file.error());
  return hiveFileHasKey(**file, kGameKey);
}

}  // namespace fwx
