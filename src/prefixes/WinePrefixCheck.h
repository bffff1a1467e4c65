#pragma once

#include <filesystem>
#include <string>

#include "platform/Expected.h"
#include "platform/files/FileContent.h"

// What makes a folder a Wine prefix the utility can open: Wine's registry file system.reg, a
// regular file it may read (no more than the registry limit), and a drive C (what dosdevices/c:
// leads to, or drive_c where there is no dosdevices/c:, as Wine takes it).
namespace fwx {

enum class PrefixProblem {
  None,
  NotAbsolute,        // a prefix is never relative to the current folder
  Missing,            // no such folder
  FolderUnreachable,  // the system refuses to look at it (the reason in `folderError`)
  NotAFolder,
  NoRegistry,          // no system.reg
  RegistryNotAFile,    // system.reg is a folder, a pipe, a device or a socket
  RegistryTooLarge,    // over the registry limit
  RegistryUnreadable,  // the system refuses to read it (the reason in `registry.error`)
  NoDriveC,
  DriveCBroken,  // dosdevices/c: is there but leads to no folder
};

struct PrefixCheck {
  PrefixProblem problem = PrefixProblem::None;
  std::error_code folderError;
  FileCheck registry;  // what was found in system.reg's place
  bool ok() const { return problem == PrefixProblem::None; }
};

// Looks at the folder without reading the registry: only its place, kind and size.
PrefixCheck inspectWinePrefix(const std::filesystem::path& folder);

// The sentence for the user that names the folder and what is wrong with it ("... cannot be
// opened: its system.reg cannot be read: Permission denied.").
std::string describePrefixProblem(const std::filesystem::path& folder, const PrefixCheck& check);

// The kind of failure a problem is: Missing, NotRegular, TooLarge, Unreadable, or NotAPrefix for
// a folder that is there but no prefix the utility can open (no system.reg, no drive C).
FailureKind failureKindOf(PrefixProblem problem);

// inspectWinePrefix with the sentence as the failure, of the problem's kind.
Status checkWinePrefix(const std::filesystem::path& folder);

}  // namespace fwx
