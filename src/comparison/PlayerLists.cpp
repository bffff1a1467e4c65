#include "comparison/PlayerLists.h"

#include "platform/files/TextFile.h"

namespace fwx {

Result<std::string> readPlayerCourseListText(const Machine& machine, const Workspace& workspace,
                                             const std::string& playerName) {
  const std::string windowsPath = workspace.playerCourseList(playerName);
  auto path = hostPathOf(machine, windowsPath);
  Result<std::string> text = path ? readFileBytes(*path) : Result<std::string>::failure(path.error());
  if (!text) {
    return Result<std::string>::failure("The course list of " + playerName + " cannot be read: " +
                                        windowsPath + "\r\n" + text.error());
  }
  return text;
}

Result<std::vector<std::string>> readPlayerCourseListTexts(const Machine& machine, const Workspace& workspace,
                                                           const std::vector<std::string>& players) {
  std::vector<std::string> texts;
  texts.reserve(players.size());
  for (const auto& player : players) {
    auto text = readPlayerCourseListText(machine, workspace, player);
    if (!text) return Result<std::vector<std::string>>::failure(text.error());
    texts.push_back(std::move(*text));
  }
  return texts;
}

Result<Lines> readPlayerCourseList(const Machine& machine, const Workspace& workspace,
                                   const std::string& playerName) {
  auto text = readPlayerCourseListText(machine, workspace, playerName);
  if (!text) return Result<Lines>::failure(text.error());
  return splitLines(*text);
}

Status forgetPlayer(const Machine& machine, const Workspace& workspace, const std::string& playerName) {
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
