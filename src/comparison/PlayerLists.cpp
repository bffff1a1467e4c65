/*
 * Reads players' course-list files from the workspace's list folder, mapping each Windows path to
 * a host path with hostPathOf. Each failure is rewrapped with the player's name and the Windows
 * path, and keeps its original kind and message.
 */
#include "comparison/PlayerLists.h"

#include "platform/files/TextFile.h"

namespace fwx {

Expected<std::string> readPlayerCourseListText(const Machine& machine, const Workspace& workspace,
                                               const std::string& playerName) {
  const std::string windowsPath = workspace.playerCourseList(playerName);
  auto path = hostPathOf(machine, windowsPath);
  // A path that cannot be mapped is passed on as the read's own failure, so both kinds of failure
  // reach the single message below.
  Expected<std::string> text = path ? readFileBytes(*path) : failure(path.error());
  if (!text) {
    return failure(text.error().kind, "The course list of " + playerName + " cannot be read: " + windowsPath + "\r\n" +
                                          text.error().message);
  }
  return text;
}

Expected<std::vector<std::string>> readPlayerCourseListTexts(const Machine& machine, const Workspace& workspace,
                                                             const std::vector<std::string>& players) {
  std::vector<std::string> texts;
  texts.reserve(players.size());
  // Reading stops at the first list that fails, and the texts already read are dropped with the
  // vector.
  for (const auto& player : players) {
    auto text = readPlayerCourseListText(machine, workspace, player);
    if (!text) return failure(text.error());
    texts.push_back(std::move(*text));
  }
  return texts;
}

Expected<Lines> readPlayerCourseList(const Machine& machine, const Workspace& workspace,
                                     const std::string& playerName) {
  auto text = readPlayerCourseListText(machine, workspace, playerName);
  if (!text) return failure(text.error());
  return splitLines(*text);
}

}  // namespace fwx
