#pragma once

#include <string>
#include <vector>

#include "platform/Machine.h"
#include "platform/Messages.h"
#include "session/ShownMessages.h"
#include "session/Workspace.h"
#include "text/Lines.h"

namespace fwx {

// What one inventory run found and wrote.
struct Inventory {
  Lines libraries;                       // installed library names, in export order
  Lines courses;                         // installed course names, as in the own course list
  std::vector<std::string> storedLists;  // one entry per course list in the list folder
  std::vector<std::string> messages;     // what the user must be told; the run still finished
  // What the user needs to hear once, not on every run: the game's key is missing, a list
  // file's name cannot be shown.
  std::vector<Message> messagesOnceARun;
};

// Rebuilds the inventory from the game's registry: the library list L.List.csv, the course
// work files, the player's own course list in the list folder (only where the game's keys are
// found), and the stored-list entries.
// Leaves in the work folder L.List.csv, C.crs.txt (the courses export) and Crs.working.csv,
// and nothing else of its own. Other players' lists are only read.
Inventory runInventory(Machine& machine, const Workspace& workspace, const std::string& playerName);

// The message, told once a run, of a run that finds none of the game's keys on the machine.
Message gameKeyMissingMessage(const Machine& machine);

// The stored-list entries alone, read from the list folder as an inventory run reads them: for
// lists that arrived since (an import), without rebuilding the rest.
struct StoredListsRead {
  std::vector<std::string> entries;
  std::vector<std::string> messages;
  std::vector<Message> messagesOnceARun;
};
StoredListsRead readStoredLists(const Machine& machine, const Workspace& workspace);

// What a run has to tell: every problem, and each message told once a run that is not told before in `toldThisRun`.
// The missing game key is told once a run (its text names the prefix, so another prefix is
// told again); the empty lists show it meanwhile.
std::vector<Message> messagesToTell(const Inventory& inventory, ShownMessages& toldThisRun);
std::vector<Message> messagesToTell(const std::vector<std::string>& messages,
                                    const std::vector<Message>& messagesOnceARun, ShownMessages& toldThisRun);

// "12 Installed", "3 Courses", "0 Matching": a count and its word (the word begins with a blank).
std::string countCaption(std::size_t count, const char* word);

}  // namespace fwx
