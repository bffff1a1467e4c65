/*
 * Tests Win32Machine, which turns paths spelled in Windows-1252, as the utility passes them
 * around, into host std::filesystem paths, and exportRegistryKey, which writes a registry key as a
 * REGEDIT4 file. The hostPath tests cover plain conversion, a folder moved elsewhere by
 * placeFolder, and refused paths. Two fixtures read the real registry. ImportedGameKeysTest needs
 * the game's keys imported beforehand and skips without FWX_GAME_KEYS_IMPORTED.
 * RegistryAgainstHiveTest writes one key both into the registry and into a HiveWriter text, and
 * the two exports must then be byte-equal. windowsText and unusedDriveLetter build the inputs
 * these tests need.
 */
#include "platform/win32/Win32Machine.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixture/HiveWriter.h"
#include "platform/registry/KeyExportFile.h"
#include "platform/registry/RegistryHive.h"
#include "support/FileContent.h"
#include "support/TempFolder.h"
#include "text/Cp1252.h"

namespace fwx {
namespace {
namespace fs = std::filesystem;

// The Windows-1252 spelling of a host path, as the utility passes Windows paths around.
std::string windowsText(const fs::path& path) {
  std::string text;
  for (const wchar_t c : path.wstring()) text += cp1252FromCodePoint(static_cast<char32_t>(c));
  return text;
}

// A drive letter that names no drive on this machine.
char unusedDriveLetter() {
  const DWORD drives = GetLogicalDrives();
  // GetLogicalDrives sets bit 0 for A, bit 1 for B, and so on, so Y is bit 24. The scan runs from
  // Y down to E and never tries Z or A to D. It returns 0 when every letter from E to Y is in use,
  // which the test asserts against.
  for (char letter = 'Y'; letter > 'D'; --letter) {
    if ((drives & (1u << (letter - 'A'))) == 0) return letter;
  }
  return 0;
}

TEST(Win32MachineTest, HostPathIsTheWindowsPathItselfInWideText) {
  const Win32Machine machine;
  struct Case {
    const char* windows;
    const wchar_t* host;
  };
  // Forward slashes become backslashes and a trailing separator is dropped. A bare "C:" becomes
  // its root. The Windows-1252 bytes 0xE9, 0x80 and 0x9C become U+00E9, U+20AC and U+0153.
  const Case cases[] = {
      {"C:\\Golf3\\Kestrel.CRS", L"C:\\Golf3\\Kestrel.CRS"},
      {"c:/golf3/courses/", L"c:\\golf3\\courses"},
      {"C:\\Program Files\\Tarvesk's Fairwaydex\\work\\", L"C:\\Program Files\\Tarvesk's Fairwaydex\\work"},
      {"C:\\Golf3\\Caf\xe9 \x80uro \x9c.lib", L"C:\\Golf3\\Caf\u00e9 \u20acuro \u0153.lib"},  // Windows-1252 text
      {"C:", L"C:\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.windows);
    const auto host = machine.hostPath(c.windows);
    ASSERT_TRUE(host);
    EXPECT_EQ(host->wstring(), c.host);
  }
}

TEST(Win32MachineTest, APlacedFolderAndWhatIsInItAreInItsHostFolder) {
  Win32Machine machine;
  // U+0416 has no Windows-1252 byte, so this host path only matches if the placed target is kept
  // as a wide path and never spelled in Windows-1252.
  const fs::path host = fs::path(L"D:\\Players\\\u0416enya\\Fairwaydex");  // a name outside Windows-1252
  // The folder is placed with a trailing backslash, yet the cases below match it with or without
  // one, in any letter case, and with either separator.
  machine.placeFolder("C:\\Program Files\\Tarvesk's Fairwaydex\\", host);
  struct Case {
    const char* windows;
    fs::path host;
  };
  // The Fairwaydex2 case shows that a prefix only matches when it ends at a whole name. A path
  // that merely begins with the same letters keeps its own host path.
  const Case cases[] = {
      {"C:\\Program Files\\Tarvesk's Fairwaydex\\ident.sig", host / L"ident.sig"},
      {"c:\\PROGRAM FILES\\tarvesk's fairwaydex\\work\\config.csv", host / L"work" / L"config.csv"},
      {"C:/Program Files/Tarvesk's Fairwaydex/work/", host / L"work"},
      {"C:\\Program Files\\Tarvesk's Fairwaydex\\", host},
      {"C:\\Program Files\\Tarvesk's Fairwaydex", host},
      // Beside it or above it: the machine's own paths.
      {"C:\\Program Files\\Tarvesk's Fairwaydex2\\ident.sig",
       fs::path(L"C:\\Program Files\\Tarvesk's Fairwaydex2\\ident.sig")},
      {"C:\\Program Files\\ident.sig", fs::path(L"C:\\Program Files\\ident.sig")},
      {"C:\\Tarvesk PGA List\\Tester.Course.List.csv", fs::path(L"C:\\Tarvesk PGA List\\Tester.Course.List.csv")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.windows);
    const auto mapped = machine.hostPath(c.windows);
    ASSERT_TRUE(mapped);
    EXPECT_EQ(mapped->wstring(), c.host.wstring());
  }
  // The checks on the path's names hold inside the placed folder too.
  EXPECT_FALSE(machine.hostPath("C:\\Program Files\\Tarvesk's Fairwaydex\\..\\..\\evil.txt"));
}

TEST(Win32MachineTest, TheRunningProgramsFolderHoldsThisProgram) {
  // The file named is this test program, so runningProgramFolder must give the folder of the
  // executable that is running.
  EXPECT_TRUE(fs::is_regular_file(runningProgramFolder() / L"fairwaydex_core_tests.exe"))
      << runningProgramFolder().string();
}

TEST(Win32MachineTest, HostPathRefusesMissingDrivesAndBadComponents) {
  const Win32Machine machine;
  const char unused = unusedDriveLetter();
  ASSERT_NE(unused, 0);
  const std::string missingDrive = std::string{unused} + ":\\Golf3";
  // Refused in order: a drive that is not present, a UNC path, a relative path, a ".." name, a "."
  // name, an empty name from a doubled backslash, and a name holding a tab.
  for (const std::string& windows :
       {missingDrive, std::string("\\\\server\\share\\x"), std::string("Golf3\\x"), std::string("C:\\a\\..\\b"),
        std::string("C:\\.\\b"), std::string("C:\\a\\\\b"), std::string("C:\\a\tb")}) {
    SCOPED_TRACE(windows);
    EXPECT_FALSE(machine.hostPath(windows));
  }
}

// Keys of the game imported into the machine's 32-bit registry view by tools/windows-tests.sh
// (reg import /reg:32) before this program runs: each library key got "Filename" before "Name".
class ImportedGameKeysTest : public testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP in SetUp skips the test body, so machines without the imported keys report these
    // tests as skipped.
    if (std::getenv("FWX_GAME_KEYS_IMPORTED") == nullptr) {
      GTEST_SKIP() << "tools/windows-tests.sh imports the game's keys for this test";
    }
  }

  // Exports `key` to a file and gives the file's bytes.
  std::string exported(const char* key, bool expectFound) {
    // The temp path is passed in Windows-1252 because exportRegistryKey takes the utility's
    // spelling of a Windows path. AMissingKeyGivesTheHeaderAlone calls this repeatedly on the same
    // file and expects the header alone each time, so each export must replace the file.
    const std::string file = windowsText(folder_.path() / "Liblist.txt");
    const Expected<KeyPresence> found = exportRegistryKey(machine_, key, file);
    EXPECT_TRUE(found) << found.error();
    // A failed export is reported, but the file is still read so the test shows its content.
    if (found) {
      EXPECT_EQ(*found, expectFound ? KeyPresence::Present : KeyPresence::Absent);
    }
    return test::fileContent(folder_.path() / "Liblist.txt");
  }

  Win32Machine machine_;
  test::TempFolder folder_;
};

TEST_F(ImportedGameKeysTest, ExportsTheLibrariesAsTheRegistryEditorWritesThem) {
  // Sub-keys come in case-insensitive order. Quotes and backslashes inside values are escaped with
  // a backslash. A dword is written as 8 hex digits. Bytes above 0x7F stay raw. A key holding only
  // sub-keys ("Libraries", "Extra Packs") gets its header and a blank line.
  const std::string expected =
      "REGEDIT4\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Libraries]\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Libraries\\alpine]\r\n"
      "\"Name\"=\"Alpine\"\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Libraries\\Caf\xe9 Objects]\r\n"
      "\"Name\"=\"Caf\xe9 \\\"Objects\\\"\"\r\n"
      "\"Filename\"=\"C:\\\\Golf3\\\\Libs\\\\Caf\xe9.lib\"\r\n"
      "\"Version\"=dword:00000003\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Libraries\\Extra Packs]\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Libraries\\Extra Packs\\Dune Pack]\r\n"
      "\"Name\"=\"Dune Pack\"\r\n"
      "\"Filename\"=\"C:\\\\Golf3\\\\Libs\\\\Dune.lib\"\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Libraries\\Harbour Town]\r\n"
      "\"Name\"=\"Harbour Town\"\r\n"
      "\"Filename\"=\"C:\\\\Golf3\\\\Libs\\\\Harbour.lib\"\r\n"
      "\r\n";
  EXPECT_EQ(exported("HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Libraries", true), expected);
}

TEST_F(ImportedGameKeysTest, KeepsTheKeyAsTypedAndFindsItInAnyCase) {
  const std::string expected =
      "REGEDIT4\r\n"
      "\r\n"
      "[hkey_local_machine\\software\\SIERRA ON-LINE\\pgagolf\\3.0\\courses]\r\n"
      "\r\n"
      "[hkey_local_machine\\software\\SIERRA ON-LINE\\pgagolf\\3.0\\courses\\Pebble Cove]\r\n"
      "\"Name\"=\"Pebble Cove\"\r\n"
      "\"Filename\"=\"C:\\\\Golf3\\\\Courses\\\\Pebble Cove.crs\"\r\n"
      "\"Holes\"=dword:00000012\r\n"
      "\r\n";
  // The key is typed in mixed case with a trailing backslash. The headers keep that spelling
  // without the backslash, while sub-key names keep their stored case. dword:00000012 is 18 holes
  // in hex.
  EXPECT_EQ(exported("hkey_local_machine\\software\\SIERRA ON-LINE\\pgagolf\\3.0\\courses\\", true), expected);
}

TEST_F(ImportedGameKeysTest, AMissingKeyGivesTheHeaderAlone) {
  for (const char* key :
       {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\2.0\\Libraries",
        "HKEY_CURRENT_USER\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Libraries", "HKEY_LOCAL_MACHINE\\", "HKEY_LOCAL"}) {
    SCOPED_TRACE(key);
    // Absent keys: another version, another root, a root with a trailing backslash, and a cut-off
    // root name. Each gives KeyPresence::Absent and a file holding only the header.
    EXPECT_EQ(exported(key, false), "REGEDIT4\r\n\r\n");
  }
}

TEST(Win32MachineTest, AnExportToAPathWithoutADriveIsAnError) {
  Win32Machine machine;
  // "work\Liblist.txt" has no drive, which hostPath refuses. The error message must repeat the
  // path as it was given.
  const Expected<KeyPresence> found = exportRegistryKey(machine, "HKEY_LOCAL_MACHINE\\SOFTWARE", "work\\Liblist.txt");
  ASSERT_FALSE(found);
  EXPECT_NE(found.error().message.find("work\\Liblist.txt"), std::string::npos);
}

// A key of its own in the 32-bit view, written both to the registry and, the way Wine saves it,
// to a hive text: the two exports must be the same bytes.
class RegistryAgainstHiveTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps the keys of runs happening at the same time apart. On 64-bit Windows
    // the 32-bit view of SOFTWARE is stored under Wow6432Node, so the Win64 hive text puts the
    // same key there.
    subkey_ = L"SOFTWARE\\Fairwaydex Tests\\" + std::to_wstring(GetCurrentProcessId());
    hivePath_ = u"Software\\Wow6432Node\\Fairwaydex Tests\\" + widenAscii(std::to_string(GetCurrentProcessId()));
    const LONG status = RegCreateKeyExW(HKEY_LOCAL_MACHINE, subkey_.c_str(), 0, nullptr, 0,
                                        KEY_ALL_ACCESS | KEY_WOW64_32KEY, nullptr, &root_, nullptr);
    // Creating a key under HKEY_LOCAL_MACHINE without administrator rights gives
    // ERROR_ACCESS_DENIED, and the test is then skipped rather than failed.
    if (status == ERROR_ACCESS_DENIED) GTEST_SKIP() << "writing HKEY_LOCAL_MACHINE needs an administrator";
    ASSERT_EQ(status, ERROR_SUCCESS);
  }

  void TearDown() override {
    // root_ stays null when SetUp did not create the key. Cleanup deletes the whole "Fairwaydex
    // Tests" tree, including keys other runs created there.
    if (root_ == nullptr) return;
    RegCloseKey(root_);
    HKEY parent = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE", 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY, &parent) == ERROR_SUCCESS) {
      RegDeleteTreeW(parent, L"Fairwaydex Tests");
      RegCloseKey(parent);
    }
  }

  // Each char is copied unchanged into one char16_t, which only spells the text correctly for
  // ASCII, such as the digits of a process id.
  static std::u16string widenAscii(const std::string& text) { return {text.begin(), text.end()}; }

  // Sets a value in both places; `path` is below the test's key ("" for the key itself).
  void set(const std::u16string& path, fixture::HiveValue value) {
    // char16_t and wchar_t both hold UTF-16 on Windows, so the name is copied unit by unit.
    const std::wstring name(value.name.begin(), value.name.end());
    HKEY key = nullptr;
    const std::wstring below(path.begin(), path.end());
    ASSERT_EQ(
        RegCreateKeyExW(root_, below.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    // The value's bytes and type go into the registry exactly as the hive copy receives them, so
    // both exports start from the same data.
    EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, value.type, reinterpret_cast<const BYTE*>(value.data.data()),
                             static_cast<DWORD>(value.data.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
    // An empty path names the test's key itself. Otherwise the path is joined below hivePath_ with
    // a backslash.
    hive_.setValue(path.empty() ? hivePath_ : hivePath_ + u"\\" + path, std::move(value));
  }

  std::wstring subkey_;
  std::u16string hivePath_;
  HKEY root_ = nullptr;
  fixture::HiveWriter hive_{fixture::Arch::Win64};
  test::TempFolder folder_;
};

TEST_F(RegistryAgainstHiveTest, BothMachinesWriteTheSameExport) {
  using fixture::HiveValue;
  // Each key's values in name order, which is how Wine keeps them and Windows stores the
  // order of creation: the two machines then agree on the stored order.
  set(u"", HiveValue::string(u"", u"Default text"));
  set(u"", HiveValue::dword(u"Build", 0x51E));
  set(u"", HiveValue::string(u"Courses", std::u16string(u"Pebble Cove\0Dune Links\0", 23), 7));
  set(u"", HiveValue::string(u"InstallDir", u"C:\\Program Files (x86)\\Acme\\"));
  set(u"", HiveValue::string(u"Motto", u"Hit it \"long\"\r\nand \u03a9 \u00e9"));
  // The calls with 7, 2 and 11 give the types REG_MULTI_SZ, REG_EXPAND_SZ and REG_QWORD. Options
  // gets the 48 bytes 0x10 through 0x3F.
  std::string options;
  for (char byte = 0x10; byte < 0x40; ++byte) options += byte;
  set(u"", HiveValue::bytes(u"Options", options));
  set(u"", HiveValue::string(u"Path", u"%ProgramFiles%\\Acme", 2));
  set(u"", HiveValue::bytes(u"Quad", std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8), 11));
  // Sub-keys whose case-insensitive order differs from a plain one, one holding only a sub-key.
  set(u"_Under", HiveValue::string(u"Name", u"Under"));
  set(u"alpha", HiveValue::string(u"Filename", u"C:\\Golf3\\alpha.lib"));
  set(u"alpha", HiveValue::string(u"Name", u"Alpha"));
  set(u"Beta\\Gamma", HiveValue::dword(u"Holes", 18));
  set(u"Caf\u00e9", HiveValue::string(u"Name", u"Caf\u00e9"));
  set(u"zeta", HiveValue::string(u"Name", u"Zeta"));

  // The key is named without Wow6432Node, so the hive's exportKey must find the 32-bit view from
  // the plain name, just as the machine does.
  const std::string key = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Fairwaydex Tests\\" + std::to_string(GetCurrentProcessId());
  const std::optional<std::string> fromHive = RegistryHive::parse(hive_.text()).exportKey(key);
  ASSERT_TRUE(fromHive);

  Win32Machine machine;
  const std::string file = windowsText(folder_.path() / "C.Crs.reg");
  const Expected<KeyPresence> found = exportRegistryKey(machine, key, file);
  ASSERT_TRUE(found) << found.error();
  EXPECT_EQ(*found, KeyPresence::Present);
  const std::string fromRegistry = test::fileContent(folder_.path() / "C.Crs.reg");
  EXPECT_EQ(fromRegistry, *fromHive);
  // The sub-keys in case-insensitive order, whatever order the registry lists them in.
  const std::size_t under = fromRegistry.find("\\_Under]");
  const std::size_t alpha = fromRegistry.find("\\alpha]");
  const std::size_t beta = fromRegistry.find("\\Beta]");
  const std::size_t zeta = fromRegistry.find("\\zeta]");
  EXPECT_LT(under, alpha);
  EXPECT_LT(alpha, beta);
  EXPECT_LT(beta, zeta);
  EXPECT_NE(zeta, std::string::npos);
}

}  // namespace
}  // namespace fwx
