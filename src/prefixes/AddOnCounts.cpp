#include "prefixes/AddOnCounts.h"

#include <string>

#include "inventory/CourseInventory.h"
#include "inventory/LibraryInventory.h"
#include "platform/RegistryHive.h"
#include "platform/SequentialFile.h"
#include "platform/TextFile.h"
#include "startup/Workspace.h"

namespace fwx {

Result<AddOnCounts> countAddOns(const std::filesystem::path& prefixRoot) {
  // Read as the scan reads it: a registry file that is not a regular file is refused.
  auto file = openRegularFile(prefixRoot / "system.reg");
  if (!file) return Result<AddOnCounts>::failure(file.error());
  std::string text;
  std::string piece(1 << 20, '\0');
  for (;;) {
    auto got = (*file)->read(piece.data(), piece.size());
    if (!got) return Result<AddOnCounts>::failure(got.error());
    if (*got == 0) break;
    text.append(piece, 0, *got);
  }

  const RegistryHive hive = RegistryHive::parseOwned(std::move(text));
  AddOnCounts counts;
  if (const auto libraries = hive.exportKey(kLibrariesKey)) {
    counts.libraries = installedLibraryNames(libraryListFromExport(splitLines(*libraries))).size();
  }
  if (const auto courses = hive.exportKey(kCoursesKey)) {
    counts.courses = installedCoursesFromExport(splitLines(*courses)).size();
  }
  return counts;
}

}  // namespace fwx
