#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Messages.h"

namespace fwx {

// On Windows the player's files (the name in ident.sig and the work folder with the text
// colour) live where Windows programs keep a user's files: beside a portable program that may
// write its own folder, else in the user's profile.

// The file the portable program's zip carries beside fairwaydex.exe: "keep my files here".
inline constexpr std::string_view kKeepFilesHereMarker = "keep-my-files-here.txt";
// The folder under %LOCALAPPDATA% that holds the player's files otherwise.
inline constexpr std::string_view kProfileFolderName = "Tarvesk's Fairwaydex";

struct PlayerFilesPlace {
  std::filesystem::path folder;  // the folder of ident.sig and work\ on this computer
  // What the player is told, once: why the files are where they are, naming the real folders.
  std::optional<Message> message;
};

// Where the player's files live: in `programFolder` when it carries the marker and can be
// written to; otherwise in `profileFolder` (created when missing). A name and work files left
// beside the program by an earlier version are copied into the profile when it has no name
// yet (the originals stay as they are), so nothing is lost. The message is given on the start that
// first makes the profile hold the files for a reason the player should know: the program's
// folder cannot be written to, or the files were brought over from it.
PlayerFilesPlace choosePlayerFilesPlace(const std::filesystem::path& programFolder,
                                        const std::filesystem::path& profileFolder);

// Whether a new file can be made in `folder` (one is made and removed again).
bool folderTakesNewFiles(const std::filesystem::path& folder);

// A host path as Windows text (Windows-1252; a character it cannot hold becomes "?").
std::string windowsTextOf(const std::filesystem::path& path);

}  // namespace fwx
