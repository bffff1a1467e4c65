/*
 * Reads a player's stored course list and deletes a player's files. Each Windows path goes through
 * hostPathOf for the machine, and every failure message names the Windows path the user would
 * recognise.
 */
#include "mainwindow/PlayerLists.h"

namespace fwx {

Result<Lines> readPlayerCourseList(const Machine& machine, const Workspace& workspace,
                                   const std::string& playerName) {
  const std::string windowsPath = workspace.playerCourseList(playerName);
  auto path = hostPathOf(machine, windowsPath);
  // A path that cannot be mapped fails the same way as an unreadable file, so both reach the
  // message naming the player and the path.
  Result<Lines> lines = path ? readTextLines(*path) : Result<Lines>::failure(path.error());
  if (!lines) {
    return Result<Lines>::failure("The course list of " + playerName + " cannot be read: " + windowsPath +
                                  "\r\n" + lines.error());
  }
  return lines;
}

Status forgetPlayer(const Machine& machine, const Workspace& workspace, const std::string& playerName) {
  // The course list goes before the identity file, and the first failure stops the loop, so the
  // list can be gone while the identity file stays.
  for (const std::string& windowsPath : {workspace.playerCourseList(playerName), workspace.identityFile}) {
    auto path = hostPathOf(machine, windowsPath);
    if (!path) return Status::failure(path.error());
    if (auto removed = removeFileIfPresent(*path); !removed) {
      return Status::failure("The file " + windowsPath + " cannot be deleted, so the name stays as it is.\r\n" +
                             removed.error());
    }
  }
  return {};
}

}  // namespace fwx
