#include "platform/Machine.h"

#include <string>

namespace fwx {

Result<std::filesystem::path> hostPathOf(const Machine& machine, std::string_view windowsPath) {
  auto host = machine.hostPath(windowsPath);
  if (!host) {
    return Result<std::filesystem::path>::failure("The path " + std::string(windowsPath) + " has no place on " +
                                                  machine.description() + " (is its drive missing?).");
  }
  return *host;
}

}  // namespace fwx
