#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Expected.h"
#include "platform/Machine.h"
#include "session/Workspace.h"

// Deleting a stored course list the player no longer wants (a friend's old list). The entry the
// player picked in "Lists Stored" names the file: its name up to the first "." and its date.
namespace fwx {

// Whether a stored-list entry (UTF-8) is the player's own list, which the inventory writes on
// every run and which is never deleted from here: its player is `ownPlayer` (8-bit), letter
// case ignored as Windows ignores it in file names.
bool isOwnStoredList(std::string_view entry, std::string_view ownPlayer);

// The list file an entry stands for: the "*.csv" file of the list folder whose entry reads the
// same, name and date. Fails when no file does any more (deleted or rewritten since the entry
// was read): the entry is then out of date and nothing is to be done to another file.
struct StoredListFile {
  std::filesystem::path hostPath;
  std::string windowsPath;  // as the player knows it, 8-bit
};
Expected<StoredListFile> findStoredListFile(const Machine& machine, const Workspace& workspace, std::string_view entry);

// Deletes the list file an entry stands for. Refuses the own list; a failure names the file and
// gives the system's reason.
Status removeStoredList(const Machine& machine, const Workspace& workspace, std::string_view entry,
                        std::string_view ownPlayer);

}  // namespace fwx
