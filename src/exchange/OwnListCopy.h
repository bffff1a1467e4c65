#pragma once

#include <filesystem>
#include <string>

#include "platform/Expected.h"
#include "platform/Machine.h"
#include "session/Workspace.h"

// The player's own course list saved elsewhere, to be sent to other players.
namespace fwx {

// The own list's bytes as the inventory wrote them. A missing or unreadable list is an error
// the user can act on.
Expected<std::string> readOwnCourseList(const Machine& machine, const Workspace& workspace,
                                        const std::string& playerName);

// Writes `bytes` to `target` whole (a temporary file renamed over it), or says why not.
Status saveCourseListCopy(const std::filesystem::path& target, const std::string& bytes);

}  // namespace fwx
