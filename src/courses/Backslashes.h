#pragma once

#include <string>
#include <string_view>

namespace fwx {

// The registry export doubles every backslash of a path. This copies the text character by
// character and, after each backslash, skips the character that follows it, so "C:\\a\\b"
// becomes "C:\a\b".
std::string undoubleBackslashes(std::string_view text);

}  // namespace fwx
