#include "startup/Startup.h"

#include <filesystem>
#include <optional>

#include "platform/Expected.h"
#include "platform/files/FileError.h"
#include "platform/files/FileSpellings.h"
#include "platform/files/TextFile.h"
#include "session/ColourAndNameFiles.h"

namespace fwx {
namespace fs = std::filesystem;

namespace {

// The file that stands where `folder` or a folder above it belongs, if any: the nearest thing
// on the way up that exists, when it is not a folder.
std::optional<fs::path> fileInTheWay(const fs::path& folder) {
  for (fs::path path = folder; !path.empty(); path = path.parent_path()) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status)) return fs::is_directory(status) ? std::nullopt : std::optional<fs::path>(path);
    if (path == path.parent_path()) break;
  }
  return std::nullopt;
}

Status ensureFolder(const Machine& machine, const std::string& windowsFolder) {
  auto path = hostPathOf(machine, windowsFolder);
  if (!path) return failure(path.error());
  std::error_code ec;
  fs::create_directories(*path, ec);
  if (ec || !fs::is_directory(*path, ec)) {
    // The system's words for a file in the way ("File exists", "Not a directory", or Windows'
    // "Cannot create a file when that file already exists.") do not say which file: this does.
    if (const std::optional<fs::path> file = fileInTheWay(*path)) {
      const bool itself = file->lexically_normal() == path->lexically_normal();
      return failure(FailureKind::Unwritable,
                     describeFileError("Cannot create the folder", *path,
                                       itself ? std::string("a file of that name is in the way.")
                                              : "the file \"" + file->string() + "\" is in the way."));
    }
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
    if (auto written = replaceTextFile(machine, workspace.configFile, {std::to_string(kDefaultTextColour)}); !written) {
      return failure(written.error());
    }
  }
  return StartupDecision{readPlayerName(machine, workspace)};
}

Status forgetPlayer(const Machine& machine, const Workspace& workspace, const std::string& playerName) {
  for (const std::string& windowsPath : {workspace.playerCourseList(playerName), workspace.identityFile}) {
    auto path = hostPathOf(machine, windowsPath);
    if (!path) return failure(path.error());
    if (auto removed = removeFileIfPresent(*path); !removed) {
      return failure(
          removed.error().kind,
          "The file " + windowsPath + " cannot be deleted, so the name stays as it is.\r\n" + removed.error().message);
    }
  }
  return {};
}

}  // namespace fwx
