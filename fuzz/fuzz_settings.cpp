// config.csv and ident.sig as anything may leave them: the colour is always one of the 16, and
// only a name of letters and digits is ever taken (it goes into paths that are written).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "appearance/Palette.h"
#include "session/ColourAndNameFiles.h"
#include "text/Lines.h"

namespace {

// The colour number by another road: the number after leading blanks (digits, a point and
// more digits) read by strtod, rounded by lrint (halves to even in the default rounding mode).
int expectedColour(std::string_view line) {
  std::size_t at = line.find_first_not_of(' ');
  if (at == std::string_view::npos) return fwx::kDefaultTextColour;
  std::size_t end = std::min(line.find_first_not_of("0123456789", at), line.size());
  bool digits = end > at;
  if (end < line.size() && line[end] == '.') {
    const std::size_t fractionEnd = std::min(line.find_first_not_of("0123456789", end + 1), line.size());
    if (digits || fractionEnd > end + 1) {
      digits = true;
      end = fractionEnd;
    }
  }
  if (!digits) return fwx::kDefaultTextColour;
  const double value = std::strtod(std::string(line.substr(at, end - at)).c_str(), nullptr);
  if (!(value < 16)) return fwx::kDefaultTextColour;
  const long whole = std::lrint(value);
  return whole <= 15 ? static_cast<int>(whole) : fwx::kDefaultTextColour;
}

bool expectedValidName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fwx::Lines lines = fwx::splitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string first = lines.empty() ? std::string() : lines.front();

  const int colour = fwx::parseColourNumber(first);
  FWX_FUZZ_CHECK(colour >= 0 && colour <= 15);
  FWX_FUZZ_CHECK(colour == expectedColour(first));
  FWX_FUZZ_CHECK(fwx::parseColourNumber(fwx::colourLine(colour)) == colour);

  FWX_FUZZ_CHECK(fwx::isValidPlayerName(first) == expectedValidName(first));
  return 0;
}
