#include "startup/Startup.h"

#include <filesystem>

#include "platform/Expected.h"
#include "platform/files/FileError.h"
#include "platform/files/FileSpellings.h"
#include "session/Settings.h"

namespace fwx {
namespace fs = std::filesystem;

namespace {

Status ensureFolder(const Machine& machine, const std::string& windowsFolder) {
  auto path = hostPathOf(machine, windowsFolder);
  if (!path) return failure(path.error());
  std::error_code ec;
  fs::create_directories(*path, ec);
  if (ec || !fs::is_directory(*path, ec)) {
    return failure(FailureKind::Unwritable,
                   describeFileError("Cannot create the folder", *path,
                                     ec ? ec : std::make_error_code(std::errc::not_a_directory)));
  }
  return {};
}

}  // namespace

Expected<StartupDecision> runStartup(const Machine& machine, const Workspace& workspace) {
  if (!machine.hostPath("C:\\")) {
    return failure(FailureKind::NoPlace,
                   "There is no drive C: on " + machine.description() + ", so the game cannot be installed there.");
  }
  for (const auto& folder : {workspace.workFolder, workspace.listFolder}) {
    if (auto made = ensureFolder(machine, folder); !made) {
      return failure(made.error());
    }
  }
  auto config = hostPathOf(machine, workspace.configFile);
  if (!config) return failure(config.error());
  std::error_code ec;
  if (!fs::exists(*config, ec)) {
    if (auto written = replaceTextFile(machine, workspace.configFile, {std::to_string(kDefaultTextColour)});
        !written) {
      return failure(written.error());
    }
  }
  return StartupDecision{readPlayerName(machine, workspace)};
}

}  // namespace fwx
