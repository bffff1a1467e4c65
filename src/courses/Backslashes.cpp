/*
 * Halves each doubled backslash. A lone trailing backslash is kept, and the skip past it ends the
 * loop.
 */
#include "courses/Backslashes.h"

namespace fwx {

std::string undoubleBackslashes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    out += text[at];
    if (text[at] == '\\') ++at;
  }
  return out;
}

}  // namespace fwx
