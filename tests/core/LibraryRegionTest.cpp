/*
 * Checks libraryNamesInHeader, which reads the names held in a fixed region of a course file
 * header. The helper `header` places a region at kLibraryRegionOffset after filler bytes and pads
 * it to kCourseHeaderLength. Each table case pairs a built header with the names it must give, and
 * SCOPED_TRACE labels any failure with the case's text. Three groups of cases cover how separators
 * cut names, headers shorter than the region, and bytes past the region's last offset.
 */
#include <gtest/gtest.h>

#include <string>

#include "courses/LibraryRegion.h"

namespace fwx {
namespace {

using namespace std::string_literals;

// A course file header: 804 bytes of other data (separator bytes among them, which must not
// matter), then the region, padded with `padding` to the header's full 1200 bytes.
std::string header(const std::string& region, char padding = '\0') {
  std::string bytes;
  // Every seventh filler byte is zero, the first at offset 0, so separators sit before the region;
  // names that come out unchanged show that reading starts at kLibraryRegionOffset.
  for (std::size_t at = 0; at < kLibraryRegionOffset; ++at) bytes += static_cast<char>(at % 7 == 0 ? 0 : 'q');
  bytes += region;
  // Only a short header is padded; a longer one is returned as built, which is how
  // NeverLooksBeyondOffset1199 gets bytes past the header's length.
  if (bytes.size() < kCourseHeaderLength) bytes.append(kCourseHeaderLength - bytes.size(), padding);
  return bytes;
}

// One table row: `what` labels the trace, `header` holds the bytes read, and `names` holds the
// names expected in order.
struct RegionCase {
  const char* what;
  std::string header;
  Lines names;
};

TEST(LibraryRegion, ReadsNamesAsTheSeparatorsCutThem) {
  // With the 4 bytes of "oak\0" in front, this run fills the region to its last offset with no
  // separator, and the 'x' padding puts none after it.
  const std::string fullRun(kLibraryRegionLength - 4, 'x');
  // Read together, the rows show these rules: any separator ends a name, even an empty one; a
  // separator followed by two more ends the list, and the name it closes still counts (so
  // "\0\0\0oak" gives one empty name); a name that no separator ends is dropped.
  const RegionCase cases[] = {
      {"one name ended by three separators", header("walls & fences\0\0\0"s), {"walls & fences"}},
      {"names ended by single separators",
       header("oak\0pine\x01"
              "birch\x1f\0\0"s),
       {"oak", "pine", "birch"}},
      {"two separators in a row give an empty name", header("oak\0\0pine\0\0\0"s), {"oak", "", "pine"}},
      {"a region that begins with three separators gives one empty name", header("\0\0\0oak\0\0\0"s), {""}},
      {"byte 255 separates like the control bytes", header("oak\xffpine\xff\xff\xff"s), {"oak", "pine"}},
      {"a blank and byte 254 belong to names", header(" oak\xfe\x1f\x1f\x1f"s), {" oak\xfe"}},
      {"entries after three separators are ignored", header("oak\0\0\0pine\0\0\0"s), {"oak"}},
      {"a name running to offset 1199 is dropped", header("oak\0"s + fullRun, 'x'), {"oak"}},
      {"a name ending at offset 1199 is listed",
       header("oak\0"s + std::string(kLibraryRegionLength - 5, 'x') + "\0"s),
       {"oak", std::string(kLibraryRegionLength - 5, 'x')}},
      {"three separators only count inside the region",
       header(std::string(kLibraryRegionLength - 2, 'x') + "\0\0"s),
       {std::string(kLibraryRegionLength - 2, 'x'), ""}},
      {"a region without separators lists nothing", header(std::string(kLibraryRegionLength, 'x')), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(libraryNamesInHeader(c.header), c.names);
  }
}

TEST(LibraryRegion, ReadsAShortHeaderAsFarAsItGoes) {
  // A header that stops inside the region is read up to its end, and a name left open at that end
  // is dropped, like one running to the region's last offset.
  const RegionCase cases[] = {
      {"no region at all", std::string(kLibraryRegionOffset, '\0'), {}},
      {"a name cut off by the end of the file is dropped",
       header("oak\0\0\0"s).substr(0, kLibraryRegionOffset + 2),
       {}},
      {"complete names before the end are kept",
       header("oak\0pine\0\0\0"s).substr(0, kLibraryRegionOffset + 6),
       {"oak"}},
      {"two separators at the very end", header("oak\0\0\0"s).substr(0, kLibraryRegionOffset + 5), {"oak", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(libraryNamesInHeader(c.header), c.names);
  }
}

TEST(LibraryRegion, NeverLooksBeyondOffset1199) {
  // The region is full of name bytes; the separators from offset 1200 on must not end it.
  std::string bytes = header(std::string(kLibraryRegionLength, 'x')) + "\0\0\0"s;
  // Reading past the region would find the three appended separators, end the run of 'x', and list
  // it, so an empty result shows reading stops at the region's end.
  EXPECT_EQ(libraryNamesInHeader(bytes), Lines{});
}

}  // namespace
}  // namespace fwx
