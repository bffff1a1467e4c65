#pragma once

#include <filesystem>

#include "platform/Expected.h"
#include "platform/Machine.h"
#include "session/Workspace.h"

namespace fwx {

// Where the program keeps the player's files on this computer, as folders of the host: the
// program folder (the name and the work files, the text colour among them) and the list folder
// (the own course list and those friends sent), links followed. Read through the machine from
// the workspace as it stands, so they name the folders really written here: in the prefix's
// drive C on Linux, wherever the program's own folder is placed on Windows. A folder the
// machine cannot place is a failure that says so.
struct PlayerFileFolders {
  Expected<std::filesystem::path> programFolder;
  Expected<std::filesystem::path> listFolder;
};

PlayerFileFolders playerFileFolders(const Machine& machine, const Workspace& workspace);

}  // namespace fwx
