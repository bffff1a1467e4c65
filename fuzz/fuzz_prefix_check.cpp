// A candidate prefix as anything may leave it: the first byte lays out the folder (what stands
// in system.reg's place, drive_c, dosdevices/c:, a registry beyond the limit), the rest is the
// registry's text. The check, the search for the game's key and the scan must agree with one
// another and with what was laid out, read no registry past the program's limit and never
// wait on a pipe.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/files/FileContent.h"
#include "platform/registry/RegistryHive.h"
#include "prefixes/GameDetection.h"
#include "prefixes/GamePrefixScan.h"
#include "prefixes/WinePrefixCheck.h"
#include "session/Workspace.h"

namespace {
namespace fs = std::filesystem;

enum class Registry { Regular, Folder, Pipe, Missing };
enum class DriveLink { None, ToDriveC, Nowhere, ToAFile };

const fs::path& workFolder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "fwx-fuzz-prefix-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > fwx::kRegistryFileLimit) return 0;
  const std::uint8_t layout = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto registry = static_cast<Registry>(layout & 3);
  const bool driveC = (layout & 4) != 0;
  const auto link = static_cast<DriveLink>((layout >> 3) & 3);
  const bool oversized = (layout & 32) != 0;

  const fs::path root = workFolder() / "prefix";
  std::error_code ec;
  fs::remove_all(root, ec);
  fs::create_directories(root);
  const fs::path hive = root / "system.reg";
  switch (registry) {
    case Registry::Regular:
      std::ofstream(hive, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
      // Past the limit without taking room: the text, then a hole.
      if (oversized) fs::resize_file(hive, fwx::kRegistryFileLimit + 1 + text.size());
      break;
    case Registry::Folder: fs::create_directory(hive); break;
    case Registry::Pipe: mkfifo(hive.c_str(), 0600); break;
    case Registry::Missing: break;
  }
  if (driveC) fs::create_directory(root / "drive_c");
  if (link != DriveLink::None) fs::create_directory(root / "dosdevices");
  if (link == DriveLink::ToDriveC) fs::create_directory_symlink("../drive_c", root / "dosdevices/c:");
  if (link == DriveLink::Nowhere) fs::create_directory_symlink("../gone", root / "dosdevices/c:");
  if (link == DriveLink::ToAFile) {
    std::ofstream(root / "a-file") << "x";
    fs::create_symlink("../a-file", root / "dosdevices/c:");
  }

  const bool readable = registry == Registry::Regular && !oversized;
  const bool hasDriveC = driveC && (link == DriveLink::None || link == DriveLink::ToDriveC);
  const fwx::PrefixCheck check = fwx::inspectWinePrefix(root);
  FWX_FUZZ_CHECK(check.ok() == (readable && hasDriveC));
  if (!check.ok()) FWX_FUZZ_CHECK(fwx::describePrefixProblem(root, check).starts_with(root.string() + " "));
  if (registry == Registry::Missing) FWX_FUZZ_CHECK(check.problem == fwx::PrefixProblem::NoRegistry);
  if (registry == Registry::Regular && oversized) FWX_FUZZ_CHECK(check.problem == fwx::PrefixProblem::RegistryTooLarge);

  const auto hasGame = fwx::prefixHasGame(root);
  FWX_FUZZ_CHECK(hasGame.has_value() == readable);
  if (oversized && registry == Registry::Regular) {
    FWX_FUZZ_CHECK(hasGame.error().message.find("(128 MB)") != std::string::npos);
  }
  // The key read whole by the registry's parser is found by the search that stops early.
  if (readable && fwx::RegistryHive::parse(text).exportKey(fwx::kGameKey)) {
    FWX_FUZZ_CHECK(hasGame.value() == fwx::GamePresence::Installed);
  }

  const fwx::GamePrefixScan scan = fwx::scanGamePrefixesAmong({{root, "Fuzz"}});
  FWX_FUZZ_CHECK(scan.found.size() == (check.ok() && hasGame.value() == fwx::GamePresence::Installed ? 1u : 0u));
  FWX_FUZZ_CHECK(scan.passedOver.size() == (registry != Registry::Missing && !check.ok() ? 1u : 0u));
  return 0;
}
