// config.csv and ident.sig as anything may leave them: the colour is always one of the 16, and
// only a name of letters and digits is ever taken (it goes into paths that are written).
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/TextFile.h"
#include "platform/Palette.h"
#include "startup/Settings.h"

namespace {

// The colour number by another road: the digits after leading blanks, leading zeros dropped.
int expectedColour(std::string_view line) {
  std::size_t at = line.find_first_not_of(' ');
  if (at == std::string_view::npos) return fwx::kDefaultTextColour;
  const std::size_t end = std::min(line.find_first_not_of("0123456789", at), line.size());
  if (end == at) return fwx::kDefaultTextColour;
  std::string_view digits = line.substr(at, end - at);
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits.size() > 2) return fwx::kDefaultTextColour;
  const int value = std::stoi(std::string(digits));
  return value <= 15 ? value : fwx::kDefaultTextColour;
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
