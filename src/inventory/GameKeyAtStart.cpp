/*
 * Decides at startup whether to tell the user, in plain words, that the golf game is missing from
 * the machine.
 */
#include "inventory/GameKeyAtStart.h"

#include "inventory/Inventory.h"
#include "session/Workspace.h"

namespace fwx {

std::optional<Message> gameMissingAtStart(Machine& machine, ShownMessages& toldThisRun) {
  const auto exported = machine.registryKeyExport(kGameKey);
  // No value means the registry could not be read, and a true value means the key is there;
  // neither case is told here.
  if (!exported || *exported) return std::nullopt;
  (void)toldThisRun.unseen({gameKeyMissingMessage(machine)});
  return Message{"The golf game is not installed on " + machine.description() +
                 ": its entries were not found in the registry (in the 32-bit view, where the game's installer "
                 "writes them).\r\n\r\nInstall the game, or run this program on the computer where the game is "
                 "installed.\r\n\r\nUntil then no course list of your own is written; the lists your friends sent "
                 "you can still be viewed, compared and imported."};
}

}  // namespace fwx
