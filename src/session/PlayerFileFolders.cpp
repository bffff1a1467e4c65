#include "session/PlayerFileFolders.h"

#include <string_view>
#include <system_error>

namespace fwx {

namespace {

// A folder's host path as the player finds it in a file manager: links followed (a prefix's
// drive C is reached through dosdevices/c:, a link to its drive_c), without the separator its
// Windows path ends in.
Expected<std::filesystem::path> hostFolder(const Machine& machine, std::string_view windowsFolder) {
  auto host = hostPathOf(machine, windowsFolder);
  if (!host) return host;
  std::error_code error;
  std::filesystem::path folder = std::filesystem::weakly_canonical(*host, error);
  if (error) folder = *host;
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder;
}

}  // namespace

PlayerFileFolders playerFileFolders(const Machine& machine, const Workspace& workspace) {
  return {hostFolder(machine, workspace.programFolder), hostFolder(machine, workspace.listFolder)};
}

}  // namespace fwx
