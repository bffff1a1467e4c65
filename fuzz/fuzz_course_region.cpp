// A course file's header from any installer, and the library list beside it. Byte 0 chooses
// whether the input is the header itself (bit 0 set; short files included) or only its library
// region, laid at the region's offset; bytes 1 and 2 give its length; the rest is the library
// list L.List.csv. Every name is classified and handed on as the course window does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "courses/CourseTable.h"
#include "courses/DateChangeRequest.h"
#include "courses/LibraryClassifier.h"
#include "courses/LibraryRegion.h"
#include "courses/LibraryTable.h"
#include "inventory/LibraryInventory.h"
#include "text/Lines.h"

namespace {

bool holdsAMark(const std::string& name) {
  for (std::string_view mark : {fwx::kDateMark, fwx::kStockMark, fwx::kMissingMark}) {
    if (name.find(mark) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const bool wholeHeader = (data[0] & 1) != 0;
  const std::size_t wanted =
      (data[1] | (data[2] << 8)) % ((wholeHeader ? fwx::kCourseHeaderLength : fwx::kLibraryRegionLength) + 1);
  const std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
  const std::string_view given = rest.substr(0, wanted);
  const std::string header =
      wholeHeader ? std::string(given) : std::string(fwx::kLibraryRegionOffset, '\0') + std::string(given);
  const fwx::Lines libraryList = fwx::splitLines(rest.substr(given.size()));

  const fwx::Lines names = fwx::libraryNamesInHeader(header);
  std::size_t nameBytes = 0;
  for (const auto& name : names) {
    nameBytes += name.size();
    for (char c : name) FWX_FUZZ_CHECK(!fwx::isLibraryNameSeparator(static_cast<unsigned char>(c)));
  }
  FWX_FUZZ_CHECK(nameBytes + names.size() <= fwx::kLibraryRegionLength);

  const fwx::Lines table = fwx::libraryTableFromList(libraryList);
  FWX_FUZZ_CHECK(table.size() == libraryList.size());
  const fwx::LibraryClassifier classifier(fwx::installedLibraryNames(libraryList), table);
  const fwx::CourseTable courseTable = fwx::courseTableFromExport(libraryList);
  for (const auto& name : names) {
    const fwx::LibraryClass found = classifier.classify(name);
    std::string entry;
    switch (found.kind) {
      case fwx::LibraryClass::Kind::Dated:
        FWX_FUZZ_CHECK(fwx::isLibraryPathLine(found.filePath));
        entry = fwx::datedEntry(name, "14/03/2002 12:00:00");
        break;
      case fwx::LibraryClass::Kind::Stock: entry = fwx::stockEntry(name); break;
      case fwx::LibraryClass::Kind::Missing: entry = fwx::missingEntry(name); break;
      case fwx::LibraryClass::Kind::Unlisted: entry = name; break;
    }
    const fwx::DateChangeDecision decision = fwx::dateChangeFor(entry, table);
    if (!holdsAMark(name)) {
      // Only a dated entry has a file to date, and it is the entry's own library.
      FWX_FUZZ_CHECK(decision.refusal.empty() == (found.kind == fwx::LibraryClass::Kind::Dated));
      if (decision.refusal.empty()) FWX_FUZZ_CHECK(decision.request.libraryFileName == name + ".clb");
    }
    (void)fwx::findCourseFile(courseTable, name);
  }
  return 0;
}
