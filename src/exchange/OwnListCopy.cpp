/*
 * Reads the player's own course list from the workspace, through its host path, and saves a copy
 * of it elsewhere. Failures carry messages the user can act on.
 */
#include "exchange/OwnListCopy.h"

#include <system_error>

#include "platform/files/FileContent.h"
#include "platform/files/TextFile.h"

namespace fwx {
namespace fs = std::filesystem;

Expected<std::string> readOwnCourseList(const Machine& machine, const Workspace& workspace,
                                        const std::string& playerName) {
  const std::string windowsPath = workspace.playerCourseList(playerName);
  auto path = hostPathOf(machine, windowsPath);
  if (!path) return failure(path.error());
  std::error_code ec;
  // The existence check comes before the read so a missing list gets the RESET hint instead of a
  // read error. An error from the check itself also counts as missing.
  if (!fs::exists(*path, ec)) {
    return failure(FailureKind::Missing, "Your course list " + windowsPath +
                                             " is not there, so there is nothing to save. RESET writes it again "
                                             "from your installed courses.");
  }
  auto bytes = readRegularFile(*path, kTextFileLimit, BeyondLimit::Fail);
  if (!bytes) {
    // The read failure's kind is kept; the message adds the Windows path in front of the system's
    // words.
    return failure(bytes.error().kind,
                   "Your course list " + windowsPath + " cannot be read.\r\n" + bytes.error().message);
  }
  return bytes;
}

Status saveCourseListCopy(const fs::path& target, const std::string& bytes) {
  if (auto written = writeFileAtomically(target, bytes); !written) {
    return failure(written.error().kind, "Your course list cannot be saved there.\r\n" + written.error().message);
  }
  return {};
}

}  // namespace fwx
