// The settings file that remembers the Wine prefix chosen last time: read as Qt's settings
// wrote it for every earlier version, any path's bytes kept, and read and written as every
// outside file is: a regular file only, never waited on, never read past its limit.
// POSIX only (pipes, links).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "support/FileContent.h"
#include "support/NonFiles.h"
#include "support/TempFolder.h"
#include "text/IniText.h"
#include "usersettings/ProgramSettingsFile.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;

TEST(ProgramSettingsText, ReadsWhatQtsSettingsWrote) {
  // name labels the case in SCOPED_TRACE output; an expected nullopt means storedPrefixIn must
  // find no usable path.
  struct Case {
    const char* name;
    std::string text;
    std::optional<StoredPrefix> expected;
  };
  // A missing launcher key leaves the launcher empty. CR LF, ';' comments, other sections and
  // blanks around keys and values are passed over. Quotes keep a comma or trailing blank. \xe9 is
  // a code point and comes back in UTF-8, while inside @ByteArray it is the raw byte E9. @@ stands
  // for one @. An unquoted comma makes a list, and @Variant a typed value; neither is a path.
  const Case cases[] = {
      {"as every earlier version wrote it", "[GamePrefix]\nlauncher=Lutris\npath=/home/x/Games/pga-golf\n",
       StoredPrefix{"/home/x/Games/pga-golf", "Lutris"}},
      {"CR LF, blanks, comments and other sections",
       "; made by hand\r\n[Other]\r\npath=/not/this\r\n\r\n[GamePrefix]\r\n  path = /home/x/golf  \r\n",
       StoredPrefix{"/home/x/golf", ""}},
      {"a launcher with blanks inside", "[GamePrefix]\nlauncher=Steam Play (app 4242)\npath=/p\n",
       StoredPrefix{"/p", "Steam Play (app 4242)"}},
      {"quoted because of a comma", "[GamePrefix]\npath=\"/home/x/golf, old\"\n",
       StoredPrefix{"/home/x/golf, old", ""}},
      {"quoted because of blanks at its end", "[GamePrefix]\npath=\"/home/x/golf \"\n",
       StoredPrefix{"/home/x/golf ", ""}},
      {"escapes", "[GamePrefix]\npath=/a\\\\b\\\"c\\td\n", StoredPrefix{"/a\\b\"c\td", ""}},
      {"UTF-8 as written", "[GamePrefix]\npath=/home/x/Caf\xC3\xA9\n", StoredPrefix{"/home/x/Caf\xC3\xA9", ""}},
      {"a code point escaped", "[GamePrefix]\npath=/home/x/Caf\\xe9\n", StoredPrefix{"/home/x/Caf\xC3\xA9", ""}},
      {"bytes that are no text", "[GamePrefix]\npath=@ByteArray(/home/x/caf\\xe9)\n",
       StoredPrefix{"/home/x/caf\xE9", ""}},
      {"a leading @ doubled", "[GamePrefix]\npath=@@home\n", StoredPrefix{"@home", ""}},
      {"the key written whole in [General]", "[General]\nGamePrefix\\path=/g\n", StoredPrefix{"/g", ""}},
      {"a comment after the value", "[GamePrefix]\npath=/g ; chosen by hand\n", StoredPrefix{"/g", ""}},
      {"nothing chosen", "[GamePrefix]\n", std::nullopt},
      {"an empty path", "[GamePrefix]\npath=\n", std::nullopt},
      {"a list is no path", "[GamePrefix]\npath=/a, /b\n", std::nullopt},
      {"a typed value is no path", "[GamePrefix]\npath=@Variant(\\0\\0\\0\\x7f)\n", std::nullopt},
      {"no section at all", "path=/g\n", std::nullopt},
      {"not INI", std::string("\0\xff\xfe[", 4), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(storedPrefixIn(c.text), c.expected);
  }
}

// Writing with settingsTextFor and reading back with storedPrefixIn must return each path and
// launcher byte for byte.
TEST(ProgramSettingsText, EveryPathsBytesComeBackAsTheyWere) {
  // The cases cover a Latin-1 byte that is not UTF-8, a hex digit right after such a byte, blanks
  // at both ends, a leading @, a line break, and an embedded NUL. The six-byte std::string keeps
  // the NUL and the 7 after it, which a C string would cut.
  const StoredPrefix prefixes[] = {
      {"/home/x/Games/pga-golf", "Lutris"},
      {"/home/x/Caf\xC3\xA9", "Bottles"},
      {"/home/x/caf\xE9", "chosen folder"},  // Latin-1: no UTF-8
      {"/home/x/\xE9"
       "1f",
       "Wine"},                 // a hex digit after a byte written in hex
      {"/a\\b\"c;d,e=f", "x"},  // what Qt escapes or quotes
      {" /leading and trailing ", " x "},
      {"@home", "@"},
      {std::string("/nul\0"
                   "7",
                   6),
       "Steam Play (app 4242)"},
      {"/tab\there\nline", ""},
  };
  for (const auto& prefix : prefixes) {
    SCOPED_TRACE(prefix.root.string());
    const std::string text = settingsTextFor(prefix);
    // The written text is streamed on failure, so the form that did not read back can be seen.
    EXPECT_EQ(storedPrefixIn(text), prefix) << text;
  }
  // As plain as before where the path is plain text: the line a person (or grep) looks for.
  EXPECT_EQ(settingsTextFor({"/home/x/Games/pga-golf", "Lutris"}),
            "[GamePrefix]\nlauncher=Lutris\npath=/home/x/Games/pga-golf\n");
  // A path that is not UTF-8 is written as @ByteArray with the byte in lower-case hex, the same
  // form the first test reads.
  EXPECT_EQ(iniLine("path", "/home/x/caf\xE9"), "path=@ByteArray(/home/x/caf\\xe9)\n");
}

// A first argument naming an absolute folder takes the place of home's .config; null, or a
// relative folder as in the last call, falls back to home/.config.
TEST(ProgramSettingsFile, IsWhereQtsSettingsKeptIt) {
  EXPECT_EQ(settingsFileLocation(nullptr, "/home/x"), fs::path("/home/x/.config/fairwaydex/fairwaydex.conf"));
  EXPECT_EQ(settingsFileLocation("/cfg", "/home/x"), fs::path("/cfg/fairwaydex/fairwaydex.conf"));
  EXPECT_EQ(settingsFileLocation("relative", "/home/x"), fs::path("/home/x/.config/fairwaydex/fairwaydex.conf"));
}

// Each test gets a new TempFolder. file() lies two folders below it, and those folders do not
// exist until a case makes them.
class SettingsFileOnDisk : public ::testing::Test {
 protected:
  fs::path file() const { return folder.path() / "config/fairwaydex/fairwaydex.conf"; }
  test::TempFolder folder;
};

TEST_F(SettingsFileOnDisk, OnlyARegularFileUnderTheLimitIsReadAndNothingIsWaitedOn) {
  // make builds whatever stands at file() and returns a pipe's path when there is one for
  // runsWithoutWaitingOn to watch. remembered says whether a prefix must come back.
  struct Case {
    const char* name;
    std::function<std::optional<fs::path>()> make;
    std::string problem;  // what the reason says, after the file's name; empty: none
    bool remembered;
  };
  const StoredPrefix golf{"/home/x/golf", "Wine"};
  // Makes the folders, then writes golf's text as a regular file; there is no pipe to watch.
  const auto regular = [&] {
    fs::create_directories(file().parent_path());
    std::ofstream(file(), std::ios::binary) << settingsTextFor(golf);
    return std::optional<fs::path>();
  };
  const auto nonFile = [&](test::NonFile kind) {
    // this and kind are copied into the lambda, since the case runs after nonFile has returned.
    return [this, kind] {
      std::optional<fs::path> pipe;
      EXPECT_TRUE(test::makeNonFile(kind, file(), pipe));
      return pipe;
    };
  };
  // Every case except missing and regular must fail with the reason given after the file's name. A
  // missing file is no failure, just nothing remembered.
  const Case cases[] = {
      {"missing", [] { return std::optional<fs::path>(); }, "", false},
      {"regular", regular, "", true},
      {"a pipe", nonFile(test::NonFile::Pipe), " is not a regular file and is not read", false},
      {"a link to a pipe", nonFile(test::NonFile::LinkToPipe), " is not a regular file and is not read", false},
      {"a link to a device", nonFile(test::NonFile::LinkToDevice), " is not a regular file and is not read", false},
      {"a folder",
       [this] {
         // A folder standing at the file's own path.
         fs::create_directories(file());
         return std::optional<fs::path>();
       },
       " is not a regular file and is not read", false},
      {"a gigabyte",
       [this, regular] {
         regular();
         // 1 << 30 is 1,073,741,824 bytes, the figure the expected message names against the
         // 65,536 read.
         fs::resize_file(file(), std::uintmax_t{1} << 30);  // a hole: no room taken
         return std::optional<fs::path>();
       },
       " holds 1073741824 bytes, more than the 65536 this utility reads of it", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    // Clears what the previous case left, file or folder; the error_code form keeps a missing path
    // from throwing.
    fs::remove_all(file(), ec);
    const std::optional<fs::path> pipe = c.make();
    Expected<std::optional<StoredPrefix>> read;
    // runsWithoutWaitingOn fails the case if the read blocks on the pipe it watches.
    EXPECT_TRUE(test::runsWithoutWaitingOn(pipe, [&] { read = readSettingsFile(file()); }));
    // Only a read that succeeds and holds a prefix counts as remembered.
    EXPECT_EQ(read && read->has_value(), c.remembered);
    if (c.problem.empty()) {
      EXPECT_TRUE(read) << read.error();
    } else {
      // ASSERT stops the case here, since read.error() is used next.
      ASSERT_FALSE(read);
      EXPECT_EQ(read.error().message, "The settings file \"" + file().string() + "\"" + c.problem +
                                          ", so the Wine prefix chosen last time is not known.");
    }
  }
}

TEST_F(SettingsFileOnDisk, TheChoiceIsWrittenOnlyOverARegularFile) {
  // A Latin-1 path, so the write goes through the @ByteArray form and back through the read.
  const StoredPrefix golf{"/home/x/caf\xE9", "chosen folder"};
  // A new file, its folders made.
  ASSERT_TRUE(writeSettingsFile(file(), golf));
  EXPECT_EQ(readSettingsFile(file()).value(), golf);
  // Forgetting leaves a file that names no prefix.
  ASSERT_TRUE(writeSettingsFile(file(), std::nullopt));
  // Writing nullopt still leaves a file, which reads as success with no prefix.
  EXPECT_EQ(readSettingsFile(file()).value(), std::nullopt);

  // A link to a file kept elsewhere: that file is written, the link stays.
  const fs::path kept = folder.path() / "dotfiles/fairwaydex.conf";
  fs::create_directories(kept.parent_path());
  // An empty target, so the link resolves to a regular file.
  std::ofstream(kept) << "";
  fs::remove(file());
  fs::create_symlink(kept, file());
  ASSERT_TRUE(writeSettingsFile(file(), golf));
  // The write went through the link instead of replacing it with a regular file.
  EXPECT_TRUE(fs::is_symlink(file()));
  EXPECT_EQ(storedPrefixIn(test::fileContent(kept)), golf);

  // A pipe, a link to a device, a folder: left as they are, and the failure says why.
  for (test::NonFile kind : {test::NonFile::Pipe, test::NonFile::LinkToDevice}) {
    SCOPED_TRACE(test::describe(kind));
    std::optional<fs::path> pipe;
    // makeNonFile sets pipe to the FIFO's path when there is one, for the watch below.
    ASSERT_TRUE(test::makeNonFile(kind, file(), pipe));
    Status written;
    EXPECT_TRUE(test::runsWithoutWaitingOn(pipe, [&] { written = writeSettingsFile(file(), golf); }));
    // ASSERT, since the error is read on the next line.
    ASSERT_FALSE(written.has_value());
    EXPECT_NE(written.error().message.find("is not a regular file and is left as it is"), std::string::npos)
        << written.error();
    // What stood at the path is left, not replaced by a regular file.
    EXPECT_FALSE(fs::is_regular_file(file()));
  }
  fs::remove(file());
  // A folder at the file's path is tried outside the loop, as no pipe is involved; the write must
  // fail and leave it.
  fs::create_directories(file());
  EXPECT_FALSE(writeSettingsFile(file(), golf));
  EXPECT_TRUE(fs::is_directory(file()));
}

}  // namespace
}  // namespace fwx
