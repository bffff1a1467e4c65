// The user's settings file (~/.config/fairwaydex/fairwaydex.conf) as anything may leave it: it
// is read as Qt's settings wrote it, a prefix found in it is written back to the same bytes,
// and any path's bytes written there come back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "text/IniText.h"
#include "usersettings/ProgramSettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fwx::kSettingsFileLimit) return 0;  // the program never reads a larger settings file
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  (void)fwx::parseIniText(text);
  if (const auto stored = fwx::storedPrefixIn(text)) {
    FWX_FUZZ_CHECK(!stored->root.empty());
    FWX_FUZZ_CHECK(fwx::storedPrefixIn(fwx::settingsTextFor(*stored)) == stored);
  }

  // The input as a path and a launcher of any bytes: written and read back whole.
  if (!text.empty()) {
    const std::size_t half = text.size() / 2;
    const fwx::StoredPrefix prefix{std::filesystem::path(std::string(text.substr(half))),
                                   std::string(text.substr(0, half))};
    const std::string written = fwx::settingsTextFor(prefix);
    FWX_FUZZ_CHECK(fwx::storedPrefixIn(written) == prefix);
    // One line per key: a line break in a value is always escaped.
    std::size_t lines = 0;
    for (char c : written) lines += c == '\n' || c == '\r';
    FWX_FUZZ_CHECK(lines == 3);
  }
  return 0;
}
