#pragma once

#include <string>
#include <vector>

#include "platform/WineMachine.h"
#include "session/Workspace.h"
#include "text/Lines.h"

// The game the COMPARE benchmarks and the who-lacks-what benchmarks measure: 8 players with
// 32,767 courses each, drawn from a pool of 36,000 so that most courses are shared, some
// listed twice. The same seed gives the same lists in every benchmark program.
namespace fwx::bench {

inline constexpr std::size_t kComparePlayers = 8;
inline constexpr std::size_t kCompareCoursesEach = 32'767;

const std::vector<Lines>& comparePlayerLists();

// The lists written as the players' course lists ("Player1" to "Player8") into a list folder
// of their own, so the stored lists of the prefix stay as they are. Returns the players and
// points `workspace` at that folder.
std::vector<std::string> writeComparePlayerLists(const WineMachine& machine, Workspace& workspace);

// Two players with `coursesEach` courses each, half of them shared: a row of the who-lacks-what
// table for every course one of them lacks (`coursesEach` rows), in each player's own order.
std::vector<Lines> twoPlayerLists(std::size_t coursesEach);

// Any lists written as "Player1", "Player2"... as writeComparePlayerLists writes its own.
std::vector<std::string> writePlayerLists(const WineMachine& machine, Workspace& workspace,
                                          const std::vector<Lines>& lists);

}  // namespace fwx::bench
