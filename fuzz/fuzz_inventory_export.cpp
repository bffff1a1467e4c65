// A registry export as the inventory reads it back from the work folder: any bytes, any line
// ends. The library list and the installed courses come out of it without a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "inventory/CourseInventory.h"
#include "inventory/ExportLines.h"
#include "inventory/LibraryInventory.h"
#include "text/Lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fwx::Lines lines = fwx::splitLines(std::string_view(reinterpret_cast<const char*>(data), size));

  const fwx::Lines list = fwx::libraryListFromExport(lines);
  const fwx::Lines libraries = fwx::installedLibraryNames(list);
  FWX_FUZZ_CHECK(libraries.size() <= list.size());
  for (const auto& name : libraries) FWX_FUZZ_CHECK(name.find('"') == std::string::npos);

  std::size_t nameLines = 0;
  for (const auto& line : lines) nameLines += fwx::isNameLine(line) ? 1 : 0;
  const fwx::Lines courses = fwx::installedCoursesFromExport(lines);
  FWX_FUZZ_CHECK(courses.size() <= nameLines);
  for (const auto& course : courses) FWX_FUZZ_CHECK(course.find_first_of("\">\\") == std::string::npos);
  return 0;
}
