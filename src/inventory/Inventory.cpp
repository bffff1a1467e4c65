#include "inventory/Inventory.h"

#include "inventory/CourseInventory.h"
#include "inventory/LibraryInventory.h"
#include "inventory/StoredLists.h"
#include "platform/files/FileDates.h"
#include "platform/files/FileSpellings.h"
#include "platform/registry/KeyExportFile.h"

namespace fwx {
namespace fs = std::filesystem;

namespace {

// Collects the first failure of a run's steps as a message and lets the run go on, so one
// unwritable file never hides the rest of the inventory. A message names the file as the
// player knows it (its Windows path, in `what`); the system's words with the host path follow.
class MessageList {
 public:
  explicit MessageList(std::vector<std::string>& sink) : sink_(sink) {}
  template <class T>
  bool check(const Expected<T>& result, const std::string& what = {}) {
    if (!result) add(what, result.error().message);
    return result.has_value();
  }

 private:
  void add(const std::string& what, const std::string& error) {
    sink_.push_back(what.empty() ? error : what + "\r\n" + error);
  }

  std::vector<std::string>& sink_;
};

// Exports `key` to the work file `exportName` and reads the export back; nothing on failure.
// The file is found once the export has written it: an old one in another letter case is gone.
std::optional<Lines> exportAndRead(Machine& machine, const Workspace& workspace, const char* key,
                                   const std::string& exportName, MessageList& messages, bool& found) {
  const std::string windowsFile = workspace.workFile(exportName);
  Expected<ExportedKey> exported = exportKeyLines(machine, key, windowsFile);
  if (!exported) {
    messages.check(exported, exported.error().kind == FailureKind::NotExported
                                 ? "The game's registry cannot be exported to " + windowsFile + "."
                                 : "The registry export " + windowsFile + " cannot be read.");
    return std::nullopt;
  }
  found = found || exported->presence == KeyPresence::Present;
  return std::move(exported->lines);
}

Lines inventoryLibraries(Machine& machine, const Workspace& workspace, MessageList& messages, bool& found) {
  auto exported = exportAndRead(machine, workspace, kLibrariesKey, "Liblist.txt", messages, found);
  // The export is only a step on the way to the library list: it does not stay.
  (void)removeFileInAnySpelling(machine, workspace.workFile("Liblist.txt"));
  (void)removeFileInAnySpelling(machine, workspace.workFile("Lmod.txt"));
  // Without an export nothing is known: the list of the last good run stays as it was.
  if (!exported) return {};
  const Lines list = libraryListFromExport(*exported);
  const std::string listFile = workspace.workFile("L.List.csv");
  messages.check(replaceTextFile(machine, listFile, list, Durability::WorkFile),
                 "The library list " + listFile + " cannot be written.");
  return installedLibraryNames(list);
}

Lines inventoryCourses(Machine& machine, const Workspace& workspace, const std::string& playerName,
                       MessageList& messages, bool& found) {
  auto exported = exportAndRead(machine, workspace, kCoursesKey, "C.crs.txt", messages, found);
  (void)removeFileInAnySpelling(machine, workspace.workFile("Crs.temp.txt"));
  // A failed export says nothing about the courses: the player's own list, which others have
  // received, is never replaced by an empty one because the registry could not be read.
  if (!exported) return {};
  const Lines courses = installedCoursesFromExport(*exported);
  const std::string workingFile = workspace.workFile("Crs.working.csv");
  messages.check(replaceTextFile(machine, workingFile, courses, Durability::WorkFile),
                 "The work file " + workingFile + " cannot be written.");
  // Without the game's keys there are no courses to tell: an empty list sent to friends would
  // say "I have none". The list of a run that found them stays as it was.
  if (!found) return courses;
  // The list players exchange is the one file of the run that is kept: it goes to the disk,
  // spelled as the player's name is. Another spelling of it (bob.course.list.csv for Bob) is
  // the same file on Windows, so it goes.
  const std::string ownList = workspace.playerCourseList(playerName);
  messages.check(replaceTextFile(machine, ownList, courses), "Your course list " + ownList + " cannot be written.");
  return courses;
}

// A list file whose name no entry can stand for is left out, with a message told once a run.
std::vector<std::string> storedListEntries(const Machine& machine, const Workspace& workspace, MessageList& messages,
                                           std::vector<Message>& messagesOnceARun) {
  std::vector<std::string> entries;
  auto folder = hostPathOf(machine, workspace.listFolder);
  if (!messages.check(folder)) return entries;
  auto files = listCourseListFiles(*folder);
  if (!messages.check(files, "The list folder " + workspace.listFolder + " cannot be read.")) return entries;
  for (const auto& name : files->unusable) messagesOnceARun.push_back({unusableListMessage(name)});
  entries.reserve(files->names.size());
  for (const auto& name : files->names) {
    auto path = hostPathOf(machine, workspace.listFile(name));
    if (!path) continue;
    auto modified = lastModified(*path);
    entries.push_back(storedListEntry(name, modified ? dateTimeText(*modified) : std::string()));
  }
  return entries;
}

}  // namespace

Message gameKeyMissingMessage(const Machine& machine) {
  return {std::string("The game's registry key ") + kGameKey + " was not found on " + machine.description() +
          ", so no courses or libraries are listed."};
}

Inventory runInventory(Machine& machine, const Workspace& workspace, const std::string& playerName) {
  Inventory inventory;
  MessageList messages(inventory.messages);
  bool found = false;
  inventory.libraries = inventoryLibraries(machine, workspace, messages, found);
  inventory.courses = inventoryCourses(machine, workspace, playerName, messages, found);
  if (!found && inventory.messages.empty()) inventory.messagesOnceARun.push_back(gameKeyMissingMessage(machine));
  inventory.storedLists = storedListEntries(machine, workspace, messages, inventory.messagesOnceARun);
  return inventory;
}

StoredListsRead readStoredLists(const Machine& machine, const Workspace& workspace) {
  StoredListsRead read;
  MessageList messages(read.messages);
  read.entries = storedListEntries(machine, workspace, messages, read.messagesOnceARun);
  return read;
}

std::vector<Message> messagesToTell(const Inventory& inventory, ShownMessages& toldThisRun) {
  return messagesToTell(inventory.messages, inventory.messagesOnceARun, toldThisRun);
}

std::vector<Message> messagesToTell(const std::vector<std::string>& messages,
                                    const std::vector<Message>& messagesOnceARun, ShownMessages& toldThisRun) {
  std::vector<Message> told;
  for (const auto& problem : messages) told.push_back({problem});
  for (auto& message : toldThisRun.unseen(messagesOnceARun)) told.push_back(std::move(message));
  return told;
}

std::string countCaption(std::size_t count, const char* word) { return std::to_string(count) + word; }

}  // namespace fwx
