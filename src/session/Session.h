#pragma once

#include <string>

#include "platform/Machine.h"
#include "platform/Messages.h"
#include "session/Settings.h"
#include "session/ShownNotes.h"
#include "session/Workspace.h"

namespace fwx {

// What the whole program shares: the machine it looks at, the fixed paths, where messages go,
// the player's name and the text colour number last read from config.csv.
struct Session {
  Machine& machine;
  Messages& messages;
  Workspace workspace{};
  std::string playerName{};
  int textColourIndex = kDefaultTextColour;
  // Notes told once per run of the program (the game's key is missing on this prefix).
  ShownNotes notesShownThisRun{};
};

}  // namespace fwx
