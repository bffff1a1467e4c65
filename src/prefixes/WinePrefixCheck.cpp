/*
 * Decides whether a folder is a Wine prefix the utility can open, and turns that verdict into a
 * sentence and a failure kind. inspectWinePrefix tests in a fixed order: absolute path, existence,
 * folder, system.reg, then drive C. It stops at the first problem, so a PrefixCheck holds exactly
 * one problem plus the error or file details its sentence needs. describePrefixProblem and
 * failureKindOf each switch on that problem, and checkWinePrefix joins the two into a Status.
 */
#include "prefixes/WinePrefixCheck.h"

#include <system_error>

#include "platform/WinePrefix.h"

namespace fwx {
namespace fs = std::filesystem;

PrefixCheck inspectWinePrefix(const fs::path& folder) {
  PrefixCheck check;
  // Records the problem and returns a copy of check, so details set before the call (folderError,
  // registry) go with it.
  const auto failed = [&check](PrefixProblem problem) {
    check.problem = problem;
    return check;
  };
  if (!folder.is_absolute()) return failed(PrefixProblem::NotAbsolute);
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  // This is tested before ec, so a missing folder counts as Missing rather than unreachable,
  // whatever error code comes with it.
  if (status.type() == fs::file_type::not_found) return failed(PrefixProblem::Missing);
  if (ec) {
    check.folderError = ec;
    return failed(PrefixProblem::FolderUnreachable);
  }
  // fs::status follows links, so a link that leads to a folder passes as a folder.
  if (status.type() != fs::file_type::directory) return failed(PrefixProblem::NotAFolder);

  // Only the place, kind and size of system.reg are checked here; its content is not read.
  check.registry = checkRegularFile(folder / "system.reg", kRegistryFileLimit);
  switch (check.registry.problem) {
    case FileProblem::None: break;
    case FileProblem::Missing: return failed(PrefixProblem::NoRegistry);
    case FileProblem::NotRegular: return failed(PrefixProblem::RegistryNotAFile);
    case FileProblem::TooLarge: return failed(PrefixProblem::RegistryTooLarge);
    case FileProblem::Unreadable: return failed(PrefixProblem::RegistryUnreadable);
  }
  // The same drive C the program then opens.
  if (!WinePrefix(folder).driveFolder('C')) {
    // symlink_status does not follow the link, so a dosdevices/c: link that leads nowhere still
    // exists here and gives DriveCBroken rather than NoDriveC. ec is reused, and an error counts
    // as absent.
    const bool linkThere = fs::exists(fs::symlink_status(folder / "dosdevices" / "c:", ec));
    return failed(linkThere ? PrefixProblem::DriveCBroken : PrefixProblem::NoDriveC);
  }
  return check;
}

std::string describePrefixProblem(const fs::path& folder, const PrefixCheck& check) {
  const std::string name = folder.string();
  const std::string cannotOpen = name + " cannot be opened: its system.reg ";
  switch (check.problem) {
    // There is no problem and so no sentence.
    case PrefixProblem::None: return {};
    case PrefixProblem::NotAbsolute: return name + " is not an absolute path.";
    case PrefixProblem::Missing: return name + " does not exist.";
    case PrefixProblem::FolderUnreachable: return name + " cannot be opened: " + check.folderError.message() + ".";
    case PrefixProblem::NotAFolder: return name + " is not a folder.";
    case PrefixProblem::NoRegistry: return name + " is not a Wine prefix: it has no system.reg.";
    case PrefixProblem::RegistryNotAFile: return cannotOpen + "is not a regular file.";
    case PrefixProblem::RegistryTooLarge:
      // The shift gives whole megabytes, rounded down.
      return cannotOpen + "holds " + std::to_string(check.registry.size) + " bytes; this utility reads no more than " +
             std::to_string(kRegistryFileLimit) + " bytes (" + std::to_string(kRegistryFileLimit >> 20) + " MB) of it.";
    case PrefixProblem::RegistryUnreadable:
      return cannotOpen + "cannot be read: " + check.registry.error.message() + ".";
    case PrefixProblem::NoDriveC: return name + " is not a Wine prefix: it has no drive C (drive_c).";
    case PrefixProblem::DriveCBroken:
      return name + " cannot be opened: its drive C (dosdevices/c:) leads to no folder.";
  }
  // Reached only for a value outside the listed enumerators.
  return {};
}

FailureKind failureKindOf(PrefixProblem problem) {
  switch (problem) {
    case PrefixProblem::Missing: return FailureKind::Missing;
    case PrefixProblem::NotAFolder:
    case PrefixProblem::RegistryNotAFile: return FailureKind::NotRegular;
    case PrefixProblem::RegistryTooLarge: return FailureKind::TooLarge;
    case PrefixProblem::FolderUnreachable:
    case PrefixProblem::RegistryUnreadable: return FailureKind::Unreadable;
    // None and every problem of a folder that is there but no openable prefix share NotAPrefix;
    // only NotAbsolute of these is not about an existing folder.
    case PrefixProblem::None:  // never asked: no failure
    case PrefixProblem::NotAbsolute:
    case PrefixProblem::NoRegistry:
    case PrefixProblem::NoDriveC:
    case PrefixProblem::DriveCBroken: return FailureKind::NotAPrefix;
  }
  return FailureKind::NotAPrefix;
}

Status checkWinePrefix(const fs::path& folder) {
  const PrefixCheck check = inspectWinePrefix(folder);
  // An empty Status is success.
  if (check.ok()) return {};
  return failure(failureKindOf(check.problem), describePrefixProblem(folder, check));
}

}  // namespace fwx
