#pragma once

#include <string>
#include <string_view>

namespace fwx {

// A file name to offer in a save dialog, made from text that holds a player's or a course's
// name: every character Windows forbids in a file name (\ / : * ? " < > |) and every control
// character (a line break in a name) becomes "_". A file dialog takes a name holding '"' as a
// list of names, and the system refuses the others, so the file would land elsewhere or
// nowhere. Bytes from 0x80 up are left as they are: the text may be UTF-8 or Windows-1252.
std::string suggestedFileName(std::string_view name);

}  // namespace fwx
