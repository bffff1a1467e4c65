// Lutris game files as anything may leave them (they are YAML written by another program, or
// by hand): the prefix entry is read or not, never past its line, and a prefix written back
// the way Lutris quotes it reads as itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "prefixes/LutrisConfig.h"

namespace {

constexpr std::string_view kHome = "/home/player";

// `value` as a single-quoted YAML scalar in a game section.
std::string gameFileNaming(std::string_view value) {
  std::string text = "game:\n  prefix: '";
  for (char c : value) text += c == '\'' ? std::string("''") : std::string(1, c);
  return text + "'\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fwx::kLutrisGameFileLimit) return 0;  // the program never reads a larger game file
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto prefix = fwx::lutrisGamePrefix(text, kHome);
  if (!prefix) return 0;
  FWX_FUZZ_CHECK(prefix->find('\n') == std::string::npos);  // one line's value
  FWX_FUZZ_CHECK(!prefix->empty());
  // A leading ~/ is the home folder; none is left once read.
  FWX_FUZZ_CHECK(prefix->rfind("~/", 0) != 0);
  // Written back as Lutris writes a path, it reads as itself.
  FWX_FUZZ_CHECK(fwx::lutrisGamePrefix(gameFileNaming(*prefix), kHome) == prefix);
  return 0;
}
