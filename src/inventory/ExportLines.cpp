/*
 * Removes a set of characters from text in one pass, using a 256-entry table marked per byte
 * value.
 */
#include "inventory/ExportLines.h"

#include <array>

namespace fwx {

std::string withoutCharacters(std::string_view text, std::string_view unwanted) {
  std::array<bool, 256> drop{};
  // The unsigned char cast keeps bytes above 127 from indexing negatively.
  for (char c : unwanted) drop[static_cast<unsigned char>(c)] = true;
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (!drop[static_cast<unsigned char>(c)]) out += c;
  }
  return out;
}

}  // namespace fwx
