/*
 * Counts a prefix's installed libraries and courses by loading its system.reg in full, parsing it
 * as a hive and exporting the two keys. A key the hive lacks leaves its count at zero, so only
 * reading the file can fail.
 */
#include "prefixes/AddOnCounts.h"

#include "inventory/CourseInventory.h"
#include "inventory/LibraryInventory.h"
#include "platform/Expected.h"
#include "platform/files/FileContent.h"
#include "platform/registry/RegistryHive.h"
#include "session/Workspace.h"
#include "text/Lines.h"

namespace fwx {

Expected<AddOnCounts> countAddOns(const std::filesystem::path& prefixRoot) {
  // Read as the program reads a prefix's registry: regular files only, never past the limit.
  auto content = loadFileContent(prefixRoot / "system.reg");
  if (!content) return failure(content.error());
  const RegistryHive hive = RegistryHive::parse(std::move(*content));
  AddOnCounts counts;
  // The exported text is split into lines and then counted by the same parsers that read an
  // export, with libraries first filtered down to installed names.
  if (const auto libraries = hive.exportKey(kLibrariesKey)) {
    counts.libraries = installedLibraryNames(libraryListFromExport(splitLines(*libraries))).size();
  }
  if (const auto courses = hive.exportKey(kCoursesKey)) {
    counts.courses = installedCoursesFromExport(splitLines(*courses)).size();
  }
  return counts;
}

}  // namespace fwx
