/*
 * Turns the machine's optional mapping of a Windows path into a result that fails with NoPlace and
 * a message naming the machine.
 */
#include "platform/Machine.h"

#include <string>

namespace fwx {

Expected<std::filesystem::path> hostPathOf(const Machine& machine, std::string_view windowsPath) {
  auto host = machine.hostPath(windowsPath);
  if (!host) {
    return failure(FailureKind::NoPlace, "The path " + std::string(windowsPath) + " has no place on " +
                                             machine.description() + " (is its drive missing?).");
  }
  return *host;
}

}  // namespace fwx
