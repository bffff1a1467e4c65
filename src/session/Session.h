#pragma once

#include <string>

#include "platform/Machine.h"
#include "platform/Messages.h"
#include "session/ColourAndNameFiles.h"
#include "session/ShownMessages.h"
#include "session/Workspace.h"

namespace fwx {

// What the whole program shares: the machine it looks at, the fixed paths, where messages go
// and the player's name. The text colour is read where each window is opened and handed to it.
struct Session {
  Machine& machine;
  Messages& messages;
  Workspace workspace{};
  std::string playerName{};
  // Notes told once per run of the program (the game's key is missing on this prefix).
  ShownMessages messagesShownThisRun{};
};

}  // namespace fwx
