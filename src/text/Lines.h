#pragma once

#include <string>
#include <string_view>
#include <vector>

// The utility's files are lines of 8-bit text. Lines are written with CR LF; a reader ends a
// line at CR LF, CR or a lone LF (lists made on other systems) and takes every other byte,
// NUL included, as data.
namespace fwx {

using Lines = std::vector<std::string>;
// Lines read in place: views into a text that must outlive them.
using LineViews = std::vector<std::string_view>;

Lines splitLines(std::string_view bytes);
LineViews splitLineViews(std::string_view bytes);
std::string joinLines(const Lines& lines);  // each line followed by CR LF

}  // namespace fwx
