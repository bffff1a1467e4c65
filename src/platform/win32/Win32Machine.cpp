/*
 * Maps Windows paths onto host paths and reads keys under HKEY_LOCAL_MACHINE for Win32Machine.
 * Text crosses between Windows-1252 bytes, wide strings and UTF-16 units through widen, unitsOf
 * and wideOf. readMachineRegistryKey tidies the key path, opens the key and copies its values and
 * sub-keys recursively with readTree, and registryKeyExport turns that tree into export text.
 * placeFolder stores one folder that hostPath redirects, and placedComponents matches its
 * case-folded names. Free helpers find the program's folder, LOCALAPPDATA and a Windows-1252
 * spelling of a folder.
 */
#include "platform/win32/Win32Machine.h"

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Expected.h"
#include "platform/WindowsPath.h"
#include "platform/files/FileTimes.h"
#include "text/Cp1252.h"

namespace fwx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMachineRoot = "HKEY_LOCAL_MACHINE\\";
// The game is a 32-bit program: on 64-bit Windows its keys live in the 32-bit view.
constexpr REGSAM kReadAccess = KEY_READ | KEY_WOW64_32KEY;
// A key name has at most 255 characters.
constexpr DWORD kMaxKeyNameLength = 256;

// Each byte maps to exactly one wide character through the code page, so the result has the
// input's length.
std::wstring widen(std::string_view cp1252) {
  std::wstring wide;
  wide.reserve(cp1252.size());
  for (char c : cp1252) wide += static_cast<wchar_t>(cp1252ToCodePoint(static_cast<unsigned char>(c)));
  return wide;
}

// On Windows wchar_t is a UTF-16 unit, so this unit-by-unit copy, like wideOf, keeps surrogate
// pairs intact.
std::u16string unitsOf(const wchar_t* text, std::size_t length) {
  std::u16string units(length, u'\0');
  for (std::size_t i = 0; i < length; ++i) units[i] = static_cast<char16_t>(text[i]);
  return units;
}

std::wstring wideOf(std::u16string_view units) {
  std::wstring wide(units.size(), L'\0');
  for (std::size_t i = 0; i < units.size(); ++i) wide[i] = static_cast<wchar_t>(units[i]);
  return wide;
}

// The message takes the form "<what> the registry key <key>: <reason>". Trailing line breaks and
// blanks are stripped from the system text, and "error " plus the number stands in when no text is
// found.
std::string registryError(std::string_view what, std::string_view key, LONG code) {
  SystemErrorCode lookupError = 0;
  std::string reason =
      systemErrorText(static_cast<SystemErrorCode>(code), lookupError).value_or("error " + std::to_string(code));
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ')) {
    reason.pop_back();
  }
  return std::string(what) + " the registry key " + std::string(key) + ": " + reason;
}

// Owns one registry handle and closes it on destruction; copying is deleted so each handle is
// closed once.
class OpenKey {
 public:
  OpenKey() = default;
  ~OpenKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;

  LONG open(HKEY parent, const std::wstring& name) {
    return RegOpenKeyExW(parent, name.c_str(), 0, kReadAccess, &key_);
  }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// A Windows-1252 name folded to lower case, as Windows compares names.
std::string foldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = foldCp1252NameCase(c);
  return folded;
}

char foldedDrive(char letter) { return foldCp1252NameCase(letter); }

using ReadKey = Expected<RegistryKeyTree>;

// The values of an open key in stored order.
LONG readValues(HKEY key, std::vector<RegistryValue>& values) {
  // The reported maxima leave out the name's terminator, so both buffers get one more slot.
  DWORD maxNameLength = 0;
  DWORD maxDataSize = 0;
  LONG status = RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &maxNameLength,
                                 &maxDataSize, nullptr, nullptr);
  if (status != ERROR_SUCCESS) return status;
  std::vector<wchar_t> name(maxNameLength + 1);
  std::vector<BYTE> data(maxDataSize + 1);
  for (DWORD index = 0;;) {
    // Both lengths are in-out parameters, reset on each pass because RegEnumValueW overwrites them
    // with the sizes it returned.
    auto nameLength = static_cast<DWORD>(name.size());
    auto dataSize = static_cast<DWORD>(data.size());
    DWORD type = 0;
    status = RegEnumValueW(key, index, name.data(), &nameLength, nullptr, &type, data.data(), &dataSize);
    if (status == ERROR_NO_MORE_ITEMS) return ERROR_SUCCESS;
    if (status == ERROR_MORE_DATA) {
      // The value grew since the key was measured: read it again with room for it.
      name.resize(name.size() * 2);
      // On ERROR_MORE_DATA, dataSize holds the size the data needs, while the name gets no size
      // back and is doubled. The index is not advanced, so the same value is read again.
      data.resize(std::max<std::size_t>(data.size() * 2, dataSize));
      continue;
    }
    if (status != ERROR_SUCCESS) return status;
    RegistryValue value;
    value.name = unitsOf(name.data(), nameLength);
    value.type = type;
    value.data.assign(reinterpret_cast<const char*>(data.data()), dataSize);
    values.push_back(std::move(value));
    ++index;
  }
}

// The names of an open key's sub-keys.
LONG readSubkeyNames(HKEY key, std::vector<std::u16string>& names) {
  // 256 holds the longest key name of 255 characters plus its terminator.
  std::vector<wchar_t> name(kMaxKeyNameLength);
  for (DWORD index = 0;; ++index) {
    auto length = static_cast<DWORD>(name.size());
    const LONG status = RegEnumKeyExW(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) return ERROR_SUCCESS;
    if (status != ERROR_SUCCESS) return status;
    names.push_back(unitsOf(name.data(), length));
  }
}

// An open key with everything below it. `path` names the key in messages.
ReadKey readTree(HKEY key, std::u16string name, const std::string& path) {
  RegistryKeyTree tree;
  tree.name = std::move(name);
  if (const LONG status = readValues(key, tree.values); status != ERROR_SUCCESS) {
    return failure(FailureKind::Unreadable, registryError("Cannot read the values of", path, status));
  }
  std::vector<std::u16string> names;
  if (const LONG status = readSubkeyNames(key, names); status != ERROR_SUCCESS) {
    return failure(FailureKind::Unreadable, registryError("Cannot list the sub-keys of", path, status));
  }
  for (auto& subkeyName : names) {
    const std::string subkeyPath = path + "\\" + registryTextToAnsi(subkeyName);
    OpenKey subkey;
    const LONG status = subkey.open(key, wideOf(subkeyName));
    if (status == ERROR_FILE_NOT_FOUND) continue;  // deleted since it was listed
    if (status != ERROR_SUCCESS) {
      return failure(FailureKind::Unreadable, registryError("Cannot open", subkeyPath, status));
    }
    // Recursion follows the depth of the keys, and the first failure anywhere below ends the whole
    // read.
    ReadKey read = readTree(subkey.get(), std::move(subkeyName), subkeyPath);
    if (!read) return read;
    tree.subkeys.push_back(std::move(*read));
  }
  return tree;
}

}  // namespace

Expected<std::optional<RegistryKeyTree>> readMachineRegistryKey(std::string_view key) {
  // A key shorter than the root, or with a different root, gives an empty result rather than an
  // error. The units are compared folded, so "hkey_local_machine\" also matches.
  if (key.size() < kMachineRoot.size()) return std::optional<RegistryKeyTree>();
  for (std::size_t i = 0; i < kMachineRoot.size(); ++i) {
    if (foldRegistryUnit(static_cast<unsigned char>(key[i])) != foldRegistryUnit(kMachineRoot[i])) {
      return std::optional<RegistryKeyTree>();
    }
  }
  // The path below HKEY_LOCAL_MACHINE; doubled and trailing separators make no names.
  std::wstring subkey;
  for (const wchar_t c : widen(key.substr(kMachineRoot.size()))) {
    if (c == L'\\' && (subkey.empty() || subkey.back() == L'\\')) continue;
    subkey += c;
  }
  while (!subkey.empty() && subkey.back() == L'\\') subkey.pop_back();
  // The bare root yields nothing instead of a read of the whole hive.
  if (subkey.empty()) return std::optional<RegistryKeyTree>();

  // Messages use the caller's own spelling of the key, minus trailing separators.
  std::string path(key);
  while (!path.empty() && path.back() == '\\') path.pop_back();
  OpenKey opened;
  const LONG status = opened.open(HKEY_LOCAL_MACHINE, subkey);
  // A missing key yields an empty result, and any other error opening it is a failure.
  if (status == ERROR_FILE_NOT_FOUND) return std::optional<RegistryKeyTree>();
  if (status != ERROR_SUCCESS) return failure(FailureKind::Unreadable, registryError("Cannot open", path, status));
  // The top of the tree is given an empty name.
  ReadKey tree = readTree(opened.get(), {}, path);
  if (!tree) return failure(tree.error());
  return std::optional<RegistryKeyTree>(std::move(*tree));
}

std::string Win32Machine::description() const { return "this Windows computer"; }

void Win32Machine::placeFolder(std::string_view windowsFolder, fs::path hostFolder) {
  const std::optional<WindowsPathParts> parts = splitWindowsPath(windowsFolder);
  if (!parts) return;
  // The drive and the names are folded once here, so a lookup folds only its own side. A path that
  // does not split leaves the earlier placement in place, and a new one replaces it.
  PlacedFolder placed{foldedDrive(parts->drive), parts->components, std::move(hostFolder)};
  for (std::string& component : placed.components) component = foldedName(component);
  placed_ = std::move(placed);
}

std::optional<fs::path> Win32Machine::hostPath(std::string_view windowsPath) const {
  const std::optional<WindowsPathParts> parts = splitWindowsPath(windowsPath);
  if (!parts) return std::nullopt;
  // With C:\Program Files\Game placed at D:\game, C:\PROGRAM FILES\game\data\x.dat is
  // D:\game\data\x.dat; the names after the placed ones are appended one by one.
  if (const std::size_t inside = placedComponents(*parts); inside > 0) {
    fs::path path = placed_->host;
    for (std::size_t i = inside; i < parts->components.size(); ++i) path /= widen(parts->components[i]);
    return path;
  }
  // Outside the placed folder, the path is rebuilt as "X:\" followed by its names joined with
  // backslashes.
  std::wstring path{static_cast<wchar_t>(parts->drive), L':', L'\\'};
  // DRIVE_NO_ROOT_DIR means the root path is invalid, so a drive that does not exist maps to
  // nothing.
  if (GetDriveTypeW(path.c_str()) == DRIVE_NO_ROOT_DIR) return std::nullopt;
  for (std::size_t i = 0; i < parts->components.size(); ++i) {
    if (i > 0) path += L'\\';
    path += widen(parts->components[i]);
  }
  return fs::path(path);
}

std::size_t Win32Machine::placedComponents(const WindowsPathParts& parts) const {
  if (!placed_ || foldedDrive(parts.drive) != placed_->drive) return 0;
  const std::vector<std::string>& folder = placed_->components;
  // A placed folder with no names (a bare drive) never matches, and neither does a path shorter
  // than the folder.
  if (folder.empty() || parts.components.size() < folder.size()) return 0;
  for (std::size_t i = 0; i < folder.size(); ++i) {
    if (foldedName(parts.components[i]) != folder[i]) return 0;
  }
  return folder.size();
}

fs::path runningProgramFolder() {
  std::vector<wchar_t> name(MAX_PATH);
  for (;;) {
    // A result equal to the buffer size means the path was cut short, so the buffer doubles and
    // the call is retried. A result of 0 means failure and falls back to the current directory.
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return fs::current_path();
    if (length < name.size()) return fs::path(std::wstring(name.data(), length)).parent_path();
    name.resize(name.size() * 2);  // cut short: a longer path than MAX_PATH
  }
}

std::optional<fs::path> localAppDataFolder() {
  // An unset variable gives null, and a relative value is refused like an unset one.
  const wchar_t* value = _wgetenv(L"LOCALAPPDATA");
  if (value == nullptr) return std::nullopt;
  const fs::path folder(value);
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

std::optional<std::string> windowsSpellingOf(const fs::path& folder) {
  // Text that converts back to the same wide path names the same folder.
  const auto spelled = [](const std::wstring& wide) -> std::optional<std::string> {
    std::string text;
    // Slashes become backslashes. Converting the text back and comparing it with the original
    // tells whether it names the same path.
    for (const wchar_t c : wide) text += cp1252FromCodePoint(c == L'/' ? U'\\' : static_cast<char32_t>(c));
    std::wstring back = widen(text);
    std::wstring wanted = wide;
    for (wchar_t& c : wanted) {
      if (c == L'/') c = L'\\';
    }
    if (back != wanted) return std::nullopt;
    return text;
  };
  if (auto text = spelled(folder.wstring())) return text;
  std::vector<wchar_t> shortName(MAX_PATH);
  for (;;) {
    // A buffer that is too small makes GetShortPathNameW return the size it needs, so the buffer
    // grows to that and the call runs again. A result of 0 means failure, as for a folder that
    // does not exist.
    const DWORD length = GetShortPathNameW(folder.c_str(), shortName.data(), static_cast<DWORD>(shortName.size()));
    if (length == 0) return std::nullopt;
    if (length < shortName.size()) return spelled(std::wstring(shortName.data(), length));
    shortName.resize(length + 1);
  }
}

Expected<std::optional<std::string>> Win32Machine::registryKeyExport(std::string_view key) {
  const auto tree = readMachineRegistryKey(key);
  if (!tree) return failure(tree.error());
  // A missing key is an empty result; otherwise the key as typed heads the export text.
  if (!*tree) return std::optional<std::string>{};
  return std::optional<std::string>{registryExportText(key, **tree)};
}

}  // namespace fwx
