/*
 * Splits the library region of a course file's header into names at separator bytes, clipping the
 * region to the bytes the header actually has.
 */
#include "courses/LibraryRegion.h"

#include <algorithm>

namespace fwx {

namespace {

bool separatorAt(std::string_view region, std::size_t at) {
  return at < region.size() && isLibraryNameSeparator(static_cast<unsigned char>(region[at]));
}

}  // namespace

Lines libraryNamesInHeader(std::string_view header) {
  Lines names;
  // A header that ends at or before the region has no names.
  if (header.size() <= kLibraryRegionOffset) return names;
  const std::string_view region =
      header.substr(kLibraryRegionOffset, std::min(kLibraryRegionLength, header.size() - kLibraryRegionOffset));
  std::string name;
  for (std::size_t at = 0; at < region.size(); ++at) {
    if (!separatorAt(region, at)) {
      name += region[at];
      continue;
    }
    // Each separator completes the pending name, which is an empty one when two separators are
    // adjacent.
    names.push_back(std::move(name));
    name.clear();
    // Looking two bytes ahead ends the list at the first of three separators. A trailing name with
    // no separator after it is never pushed. For example, "a\0b\0\0\0" gives {"a", "b"}.
    if (separatorAt(region, at + 1) && separatorAt(region, at + 2)) break;
  }
  return names;
}

}  // namespace fwx
