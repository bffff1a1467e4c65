#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The names of one host folder, read once and kept up to date by the writes made through it:
// which names a file's name has there in any letter case (Windows names ignore it), without
// reading the whole folder again for every file of a batch. Only this program's own writes
// are followed; a batch that waits on the user (a question) reads the folder again after.
namespace fwx {

class FolderNames {
 public:
  // Reads the names of `folder`; a folder that cannot be read (not there yet) holds none.
  explicit FolderNames(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }
  // Reads the folder's names again.
  void reread();

  // The folder's names (UTF-8) that are `name` in another letter case, in the folder's order.
  std::vector<std::string> otherSpellings(std::string_view name) const;
  // The host path of the file `name` as the folder spells it: `name` itself when the folder
  // holds it, else its first other spelling, else `name` (a file not there yet).
  std::filesystem::path spelledAsFound(std::string_view name) const;

  // A name this program has just made or removed in the folder.
  void added(std::string_view name);
  void removed(std::string_view name);

 private:
  std::filesystem::path folder_;
  // The names by their folded letter case, each in the folder's order.
  std::unordered_map<std::u32string, std::vector<std::string>> byFoldedName_;
};

}  // namespace fwx
