/*
 * Deletes the course list file that a "Lists Stored" entry stands for. removeStoredList first
 * refuses the player's own list. findStoredListFile then rescans the list folder and rebuilds each
 * file's entry from its name and modification date. Only a file whose rebuilt entry equals the
 * picked one is deleted, so an entry gone out of date fails as Missing instead of reaching another
 * file.
 */
#include "inventory/StoredListRemoval.h"

#include "inventory/StoredLists.h"
#include "platform/files/FileDates.h"
#include "platform/files/TextFile.h"
#include "text/Cp1252.h"

namespace fwx {

bool isOwnStoredList(std::string_view entry, std::string_view ownPlayer) {
  // An empty own name means no list counts as the player's own, so any entry may be removed.
  return !ownPlayer.empty() && sameNameIgnoringCase(playerOfStoredListEntry(entry), ownPlayer);
}

Expected<StoredListFile> findStoredListFile(const Machine& machine, const Workspace& workspace,
                                            std::string_view entry) {
  auto folder = hostPathOf(machine, workspace.listFolder);
  if (!folder) return failure(folder.error());
  auto files = listCourseListFiles(*folder);
  if (!files) return failure(files.error());
  for (const auto& name : files->names) {
    const std::string windowsPath = workspace.listFile(name);
    auto path = hostPathOf(machine, windowsPath);
    // A file whose path cannot be mapped to the host is skipped, not reported. When a file's date
    // cannot be read, its entry gets an empty date text and matches only an entry shown that way.
    if (!path) continue;
    auto modified = lastModified(*path);
    if (storedListEntry(name, modified ? dateTimeText(*modified) : std::string()) == entry) {
      return StoredListFile{*path, windowsPath};
    }
  }
  return failure(FailureKind::Missing, "The list " + playerOfStoredListEntry(entry) +
                                           " is no longer in the list folder as shown (it was deleted or "
                                           "changed meanwhile), so nothing was deleted.");
}

Status removeStoredList(const Machine& machine, const Workspace& workspace, std::string_view entry,
                        std::string_view ownPlayer) {
  const std::string player = playerOfStoredListEntry(entry);
  if (isOwnStoredList(entry, ownPlayer)) {
    return failure(FailureKind::Unwritable, "The list " + player +
                                                " is your own course list: it is written again on every start "
                                                "and is not deleted.");
  }
  auto file = findStoredListFile(machine, workspace, entry);
  if (!file) return failure(file.error());
  if (auto removed = removeFileIfPresent(file->hostPath); !removed) {
    return failure(removed.error().kind, "The list " + player + " cannot be deleted: " + file->windowsPath + "\r\n" +
                                             removed.error().message);
  }
  return {};
}

}  // namespace fwx
