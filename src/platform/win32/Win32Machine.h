#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Machine.h"
#include "platform/WindowsPath.h"
#include "platform/registry/RegistryExport.h"

// The Windows machine the program runs on: Windows paths are host paths, and registry exports
// are read through the registry functions of the Win32 API, in-process and complete on return.
// No registry editor is started (current Windows asks for elevation to start it).
namespace fwx {

class Win32Machine : public Machine {
 public:
  std::string description() const override;
  // The path itself as a wide path (its Windows-1252 text converted), after the same checks as
  // on a Wine prefix; nothing for a drive that does not exist. A path in a placed folder is
  // that path in the folder's host folder.
  std::optional<std::filesystem::path> hostPath(std::string_view windowsPath) const override;
  // Places the Windows folder `windowsFolder` ("C:\Program Files\Tarvesk's Fairwaydex\") and
  // everything in it at `hostFolder`; its name compares ignoring letter case, as Windows does.
  // The program keeps its own files in the folder it was installed or unpacked into: one that
  // a player without administrator rights can write to, which C:\Program Files is not.
  void placeFolder(std::string_view windowsFolder, std::filesystem::path hostFolder);

  // Reads HKEY_LOCAL_MACHINE in the 32-bit view, where the 32-bit game wrote its keys.
  Expected<std::optional<std::string>> registryKeyExport(std::string_view key) override;

 private:
  struct PlacedFolder {
    char drive = 0;
    std::vector<std::string> components;  // folded to lower case
    std::filesystem::path host;
  };
  // How many of the path's first names are the placed folder's: all of its names, or none.
  std::size_t placedComponents(const WindowsPathParts& parts) const;

  std::optional<PlacedFolder> placed_;
};

// The folder of the running program's .exe.
std::filesystem::path runningProgramFolder();

// %LOCALAPPDATA%, where Windows programs keep a user's files on this computer; nothing when it
// is not set to a full path.
std::optional<std::filesystem::path> localAppDataFolder();

// An existing folder's path as Windows text (Windows-1252) that names that very folder: its
// own spelling where the code page holds every character of it, else its short (8.3) name
// where that one does; nothing when neither does.
std::optional<std::string> windowsSpellingOf(const std::filesystem::path& folder);

// The key's sub-keys and values as the 32-bit view of the registry holds them; nothing when
// the key does not exist, an error when it cannot be read. `key` is as typed:
// "HKEY_LOCAL_MACHINE\SOFTWARE\..." (Windows-1252, case-insensitive root).
Expected<std::optional<RegistryKeyTree>> readMachineRegistryKey(std::string_view key);

}  // namespace fwx
