#include "inventory/ExportLines.h"

namespace fwx {

std::string withoutCharacters(std::string_view text, std::string_view unwanted) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (unwanted.find(c) == std::string_view::npos) out += c;
  }
  return out;
}

}  // namespace fwx
