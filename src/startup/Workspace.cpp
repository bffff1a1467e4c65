/*
 * Maps a Windows path to its host path on one machine; when the machine has none, the failure
 * names both the path and the machine.
 */
#include "startup/Workspace.h"

namespace fwx {

Result<std::filesystem::path> hostPathOf(const Machine& machine, const std::string& windowsPath) {
  auto host = machine.hostPath(windowsPath);
  if (!host) {
    return Result<std::filesystem::path>::failure("The path " + windowsPath + " has no place on " +
                                                  machine.description() + " (is its drive missing?).");
  }
  return *host;
}

}  // namespace fwx
