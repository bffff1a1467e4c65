// system.reg as Wine leaves it, or as a broken installer or a half-written disk leaves it: the
// reader must load whatever it can and export the game's keys without crashing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "inventory/CourseInventory.h"
#include "inventory/LibraryInventory.h"
#include "platform/files/FileContent.h"
#include "platform/registry/RegistryHive.h"
#include "session/Workspace.h"
#include "text/Lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fwx::kRegistryFileLimit) return 0;  // the program never reads a larger registry
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const fwx::RegistryHive hive = fwx::RegistryHive::parse(text);

  // A Wine registry is known by its first line (a CR before its LF is dropped, a NUL ends it).
  std::string_view first = text.substr(0, text.find('\n'));
  if (first.ends_with('\r')) first.remove_suffix(1);
  first = first.substr(0, first.find('\0'));
  FWX_FUZZ_CHECK(hive.isWineRegistry() == (first == fwx::RegistryHive::kVersionLine));
  if (!hive.isWineRegistry()) FWX_FUZZ_CHECK(!hive.exportKey(fwx::kCoursesKey));

  for (const char* key : {fwx::kLibrariesKey, fwx::kCoursesKey, fwx::kGameKey, "HKEY_LOCAL_MACHINE\\Software"}) {
    const auto exported = hive.exportKey(key);
    if (!exported) continue;
    FWX_FUZZ_CHECK(exported->starts_with("REGEDIT4\r\n"));
    FWX_FUZZ_CHECK(exported->ends_with("\r\n"));
    FWX_FUZZ_CHECK(hive.exportKey(key) == exported);  // the hive does not change by being read
    // The export goes on to the inventory's readers, as the program does with it.
    const fwx::Lines lines = fwx::splitLines(*exported);
    (void)fwx::installedLibraryNames(fwx::libraryListFromExport(lines));
    (void)fwx::installedCoursesFromExport(lines);
  }
  return 0;
}
