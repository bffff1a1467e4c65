/*
 * Decides where the player's name and work folder live on this computer, and brings them over from
 * the program's folder when an earlier version left them there. choosePlayerFilesPlace keeps the
 * files beside the program only when the folder has the marker and also passes the write probe of
 * folderTakesNewFiles. Otherwise it creates the profile folder and copies files into it through
 * bringOverPlayerFiles. It then picks at most one message, and windowsTextOf renders the paths in
 * that message as Windows text.
 */
#include "session/PlayerFilesPlace.h"

#include <system_error>

#include "platform/files/OutputFile.h"
#include "platform/files/TemporaryFileName.h"
#include "text/Cp1252.h"

namespace fwx {
namespace fs = std::filesystem;

namespace {

constexpr const char* kIdentityName = "ident.sig";
constexpr const char* kWorkFolderName = "work";

bool present(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// A folder as the player reads it in a message: its Windows path ending in a backslash.
std::string folderText(const fs::path& folder) {
  std::string text = windowsTextOf(folder);
  if (!text.empty() && text.back() != '\\' && text.back() != '/') text += '\\';
  return text;
}

// Copies the name and the work folder's files of an earlier version into `to`, leaving any file
// already there and the originals as they are. True when anything was copied.
bool bringOverPlayerFiles(const fs::path& from, const fs::path& to) {
  std::error_code error;
  bool copied = false;
  if (fs::is_regular_file(from / kIdentityName, error)) {
    // The call comes before `|| copied` so the copy is always tried; with skip_existing, copy_file
    // gives false when the target already exists.
    copied = fs::copy_file(from / kIdentityName, to / kIdentityName, fs::copy_options::skip_existing, error) || copied;
  }
  const fs::path work = from / kWorkFolderName;
  if (!fs::is_directory(work, error)) return copied;
  fs::create_directories(to / kWorkFolderName, error);
  // An error opening or advancing the listing ends the loop; a failure with one file only skips
  // that file, through fileError.
  for (fs::directory_iterator entry(work, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code fileError;
    const std::u8string name = entry->path().filename().u8string();
    // Folders, other non-regular entries and names isTemporaryFileName accepts are not copied.
    if (!entry->is_regular_file(fileError) ||
        isTemporaryFileName(std::string_view(reinterpret_cast<const char*>(name.data()), name.size()))) {
      continue;
    }
    copied = fs::copy_file(entry->path(), to / kWorkFolderName / entry->path().filename(),
                           fs::copy_options::skip_existing, fileError) ||
             copied;
  }
  return copied;
}

}  // namespace

std::string windowsTextOf(const fs::path& path) {
  const std::u8string utf8 = path.u8string();
  std::string text = utf8ToCp1252(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
  for (char& c : text) {
    if (c == '/') c = '\\';
  }
  return text;
}

bool folderTakesNewFiles(const fs::path& folder) {
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    const fs::path probe = folder / nextTemporaryName();
    OutputFile file;
    const std::error_code created = file.create(probe);
    if (created == std::errc::file_exists) continue;  // a name taken by chance: draw another
    if (created) return false;
    (void)file.close();
    std::error_code removed;
    // A failed removal still counts as writable, since the file could be made.
    fs::remove(probe, removed);
    return true;
  }
  return false;
}

PlayerFilesPlace choosePlayerFilesPlace(const fs::path& programFolder, const fs::path& profileFolder) {
  const bool portable = present(programFolder / std::string(kKeepFilesHereMarker));
  const bool writable = folderTakesNewFiles(programFolder);
  // Both are needed: a marked folder that cannot be written falls through to the profile.
  if (portable && writable) return {programFolder, std::nullopt};

  // Checked before the folder is created, so the unwritable-folder message only comes on the start
  // that first makes the profile.
  const bool profileExisted = present(profileFolder);
  std::error_code error;
  fs::create_directories(profileFolder, error);  // a failure shows when start-up makes the work folder
  const bool leftBeside = present(programFolder / kIdentityName) || present(programFolder / kWorkFolderName);
  // Nothing is copied once the profile has an identity file, so later starts do not bring the
  // files over again.
  const bool broughtOver =
      leftBeside && !present(profileFolder / kIdentityName) && bringOverPlayerFiles(programFolder, profileFolder);

  PlayerFilesPlace place{profileFolder, std::nullopt};
  if (broughtOver) {
    place.message = Message{"Your name and work files are now kept in " + folderText(profileFolder) +
                            " on this computer. They were copied there from " + folderText(programFolder) +
                            ", where an earlier version kept them; the files there stay as they were."};
  } else if (!writable && !profileExisted) {
    place.message = Message{"The program's folder " + folderText(programFolder) +
                            " cannot be written to, so your name and work files are kept in " +
                            folderText(profileFolder) + " on this computer."};
  }
  return place;
}

}  // namespace fwx
