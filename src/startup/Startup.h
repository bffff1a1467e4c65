#pragma once

#include <optional>
#include <string>

#include "platform/Expected.h"
#include "platform/Machine.h"
#include "session/Workspace.h"

namespace fwx {

struct StartupDecision {
  // Set when ident.sig names a valid player: the main window opens at once.
  std::optional<std::string> playerName;
  bool needsNamePrompt() const { return !playerName.has_value(); }
};

// Makes sure the work folder (with the program folder), the list folder and config.csv exist,
// leaving whatever is already there untouched, and says whether the name prompt is needed.
// Fails with a message naming the machine when drive C is missing or a folder cannot be made.
Expected<StartupDecision> runStartup(const Machine& machine, const Workspace& workspace);

// Removes the player's own course list and then the identity, so that the name prompt asks for
// a new name. A file that exists and cannot be deleted stops the change with a message naming
// it; the identity goes last, so a stopped change leaves the player as he was.
Status forgetPlayer(const Machine& machine, const Workspace& workspace, const std::string& playerName);

}  // namespace fwx
