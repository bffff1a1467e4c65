#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Expected.h"
#include "platform/Machine.h"
#include "session/Workspace.h"
#include "text/Lines.h"

// The players in a game with their course lists read whole: what COMPARE and Who Lacks What
// both stand on, read by one reader so that both say the same thing about the same lists.
namespace fwx {

struct PlayersInGame {
  std::vector<std::string> players;
  // The lists' texts, held where moving this value leaves them in place.
  std::shared_ptr<const std::vector<std::string>> listTexts;
  // Each player's lines, in the players' order: views into listTexts, read in place (a
  // comparison of many long lists need not make a string of every course).
  std::vector<LineViews> lists;
};

// "You need 2 players or more on the list to compare them" for fewer than two players.
std::optional<std::string> tooFewPlayersToCompare(const std::vector<std::string>& players);

// Reads every player's list in order. Fewer than two players are refused with the message
// above; otherwise the first list that is missing or cannot be read is the error (its message
// names the player and the file), and none is kept.
Expected<PlayersInGame> readPlayersInGame(const Machine& machine, const Workspace& workspace,
                                          const std::vector<std::string>& players);

}  // namespace fwx
