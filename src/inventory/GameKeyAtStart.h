#pragma once

#include <optional>

#include "platform/Machine.h"
#include "platform/Messages.h"
#include "session/ShownMessages.h"

namespace fwx {

// Where the machine is the computer itself (Windows), the game may simply not be installed on
// it. That is told before anything else, in plain words with what to do about it; the
// inventory's own message of the missing key, told once a run, then counts as told. Nothing when the game's key
// is there, or when the registry cannot be read (the inventory reports that).
std::optional<Message> gameMissingAtStart(Machine& machine, ShownMessages& toldThisRun);

}  // namespace fwx
