#include "exchange/OwnListCopy.h"

#include <system_error>

#include "platform/files/FileContent.h"
#include "platform/files/TextFile.h"

namespace fwx {
namespace fs = std::filesystem;

Result<std::string> readOwnCourseList(const Machine& machine, const Workspace& workspace,
                                      const std::string& playerName) {
  const std::string windowsPath = workspace.playerCourseList(playerName);
  auto path = hostPathOf(machine, windowsPath);
  if (!path) return Result<std::string>::failure(path.error());
  std::error_code ec;
  if (!fs::exists(*path, ec)) {
    return Result<std::string>::failure("Your course list " + windowsPath +
                                        " is not there, so there is nothing to save. RESET writes it again from "
                                        "your installed courses.");
  }
  auto bytes = readRegularFile(*path, kTextFileLimit, BeyondLimit::Fail);
  if (!bytes) return Result<std::string>::failure("Your course list " + windowsPath + " cannot be read.\r\n" + bytes.error());
  return bytes;
}

Status saveCourseListCopy(const fs::path& target, const std::string& bytes) {
  if (auto written = writeFileAtomically(target, bytes); !written) {
    return Status::failure("Your course list cannot be saved there.\r\n" + written.error());
  }
  return {};
}

}  // namespace fwx
