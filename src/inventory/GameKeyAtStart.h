#pragma once

#include <optional>

#include "platform/Machine.h"
#include "platform/Messages.h"
#include "session/ShownNotes.h"

namespace fwx {

// Where the machine is the computer itself (Windows), the game may simply not be installed on
// it. That is told before anything else, in plain words with what to do about it; the
// inventory's own notice of the missing key then counts as told. Nothing when the game's key
// is there, or when the registry cannot be read (the inventory reports that).
std::optional<Note> gameMissingAtStart(Machine& machine, ShownNotes& toldThisRun);

}  // namespace fwx
