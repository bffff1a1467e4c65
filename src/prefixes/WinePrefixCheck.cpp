#include "prefixes/WinePrefixCheck.h"

#include <system_error>

namespace fwx {
namespace fs = std::filesystem;

Status checkWinePrefix(const fs::path& folder) {
  std::error_code ec;
  const std::string name = folder.string();
  if (!fs::is_directory(folder, ec)) return Status::failure(name + " is not a folder.");
  if (!fs::is_regular_file(folder / "system.reg", ec)) {
    return Status::failure(name + " is not a Wine prefix: it has no system.reg.");
  }
  if (!fs::is_directory(folder / "drive_c", ec) && !fs::is_directory(folder / "dosdevices" / "c:", ec)) {
    return Status::failure(name + " is not a Wine prefix: it has no drive C (drive_c).");
  }
  return {};
}

}  // namespace fwx
