#pragma once

#include <cstddef>
#include <string_view>

#include "text/Lines.h"

// A course file names the library files it needs in a fixed region of its header: bytes 804
// to 1199. Every byte below 32, and the byte 255, separates names; three separators in a row
// end the list.
namespace fwx {

inline constexpr std::size_t kLibraryRegionOffset = 804;
inline constexpr std::size_t kLibraryRegionLength = 396;
// How much of a course file is ever read.
inline constexpr std::size_t kCourseHeaderLength = kLibraryRegionOffset + kLibraryRegionLength;

inline bool isLibraryNameSeparator(unsigned char byte) { return byte < 32 || byte == 255; }

// The library names of a course file's first bytes (`header`, up to kCourseHeaderLength of
// them; a shorter header is read as far as it goes). Each separator completes a name, even an
// empty one; the list stops at the first separator that begins a run of three; a name still
// open when the bytes run out is dropped.
Lines libraryNamesInHeader(std::string_view header);

}  // namespace fwx
