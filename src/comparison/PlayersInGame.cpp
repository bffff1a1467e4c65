/*
 * Refuses fewer than two players, reads every player's list text, and splits each text into line
 * views over it.
 */
#include "comparison/PlayersInGame.h"

#include "comparison/PlayerLists.h"

namespace fwx {

std::optional<std::string> tooFewPlayersToCompare(const std::vector<std::string>& players) {
  if (players.size() >= 2) return std::nullopt;
  return "You need 2 players or more on the list to compare them";
}

Expected<PlayersInGame> readPlayersInGame(const Machine& machine, const Workspace& workspace,
                                          const std::vector<std::string>& players) {
  if (auto refusal = tooFewPlayersToCompare(players)) return failure(FailureKind::TooFew, *refusal);
  auto read = readPlayerCourseListTexts(machine, workspace, players);
  if (!read) return failure(read.error());
  // The texts are moved into shared storage before splitting, so the views in lists keep pointing
  // at strings that stay in place when game is returned or moved.
  PlayersInGame game{players, std::make_shared<const std::vector<std::string>>(std::move(*read)), {}};
  game.lists.reserve(game.listTexts->size());
  for (const auto& text : *game.listTexts) game.lists.push_back(splitLineViews(text));
  return game;
}

}  // namespace fwx
