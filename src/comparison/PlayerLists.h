#pragma once

#include <string>
#include <vector>

#include "platform/Expected.h"
#include "platform/Machine.h"
#include "session/Workspace.h"
#include "text/Lines.h"

namespace fwx {

// A player's course list from the list folder, one course per line, used unchanged. The error
// names the player and the file.
Expected<Lines> readPlayerCourseList(const Machine& machine, const Workspace& workspace, const std::string& playerName);
// The same list as the file's text, to be read in place with splitLineViews (a comparison of
// many long lists need not make a string of every course).
Expected<std::string> readPlayerCourseListText(const Machine& machine, const Workspace& workspace,
                                               const std::string& playerName);

// The lists of several players as texts, in their order: the first that cannot be read is
// the error, and none is kept.
Expected<std::vector<std::string>> readPlayerCourseListTexts(const Machine& machine, const Workspace& workspace,
                                                             const std::vector<std::string>& players);

}  // namespace fwx
