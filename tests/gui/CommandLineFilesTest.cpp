/*
 * Checks parseCommandLine. parse puts the program name before the arguments, collects standard
 * output and error text into strings, and returns either a request or an exit code. Files named on
 * the command line become receivedLists as absolute paths resolved against the current folder,
 * with "." and ".." steps dropped. An option before a file does not take the file as its value,
 * and after "--" a name may begin with a dash. An unknown option gives exit code 2 even when files
 * follow it. --help returns 0, starts with the usage line and keeps every line under 80
 * characters.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTextStream>
#include <filesystem>

#include "program/ui/CommandLine.h"
#include "support/TempFolder.h"

// The command line's file arguments (the desktop's "Open with" passes received lists that way)
// and --help as a terminal shows it. POSIX only (absolute paths begin with "/").
namespace fwx {
namespace {

namespace fs = std::filesystem;

// Holds the request or the exit code beside the text that was written to each stream.
struct Parsed {
  std::variant<CommandLineRequest, int> result;
  QString out;
  QString err;
};

Parsed parse(const QStringList& arguments) {
  Parsed parsed;
  QTextStream out(&parsed.out);
  QTextStream err(&parsed.err);
  // The last argument is passed as nullptr.
  parsed.result = parseCommandLine(QStringList{QStringLiteral("fairwaydex")} + arguments, out, err, nullptr);
  return parsed;
}

TEST(CommandLineFiles, FilesAreTakenAsReceivedListsWithAbsolutePaths) {
  test::TempFolder folder;
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  // Read back from the process after changing into the temporary folder, so the expected paths use
  // the same form of the folder that the parser sees.
  const QString here = QString::fromStdString(fs::current_path().string());
  struct Case {
    QStringList arguments;
    QStringList files;  // expected, "<here>" standing for the current folder
  };
  const Case cases[] = {
      {{}, {}},
      {{QStringLiteral("/home/amy/Downloads/Zed.Course.List.csv")},
       {QStringLiteral("/home/amy/Downloads/Zed.Course.List.csv")}},
      {{QStringLiteral("Zed.Course.List.csv")}, {QStringLiteral("<here>/Zed.Course.List.csv")}},
      {{QStringLiteral("./in/../Carl list.csv")}, {QStringLiteral("<here>/Carl list.csv")}},
      {{QStringLiteral("a.csv"), QStringLiteral("/tmp/b.csv")},
       {QStringLiteral("<here>/a.csv"), QStringLiteral("/tmp/b.csv")}},
      {{QStringLiteral("--choose-prefix"), QStringLiteral("/tmp/b.csv")}, {QStringLiteral("/tmp/b.csv")}},
      // After "--" a file may begin with a dash.
      {{QStringLiteral("--"), QStringLiteral("-odd.csv")}, {QStringLiteral("<here>/-odd.csv")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const Parsed parsed = parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<CommandLineRequest>(parsed.result)) << parsed.err.toStdString();
    QStringList expected = c.files;
    // Puts the current folder in place of "<here>", so "Zed.Course.List.csv" is expected as the
    // current folder followed by "/Zed.Course.List.csv".
    expected.replaceInStrings(QStringLiteral("<here>"), here);
    EXPECT_EQ(std::get<CommandLineRequest>(parsed.result).receivedLists, expected);
    // No case may print anything to standard error.
    EXPECT_TRUE(parsed.err.isEmpty());
  }
  fs::current_path(previous);

  // A wrong option stays a usage error, files or not.
  const Parsed wrong = parse({QStringLiteral("--colour"), QStringLiteral("a.csv")});
  ASSERT_TRUE(std::holds_alternative<int>(wrong.result));
  // An int result means the parse ended with an exit code, here 2 for a usage error.
  EXPECT_EQ(std::get<int>(wrong.result), 2);
}

TEST(CommandLineFiles, HelpNamesTheFilesAndEveryLineFitsAnEightyColumnTerminal) {
  const Parsed help = parse({QStringLiteral("--help")});
  ASSERT_EQ(std::get<int>(help.result), 0);
  EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: fairwaydex [options] [files...]\n")));
  EXPECT_TRUE(help.out.contains(QStringLiteral("files"))) << help.out.toStdString();
  EXPECT_TRUE(help.out.contains(QStringLiteral("imported once the main window is open")));
  const QStringList lines = help.out.split(QLatin1Char('\n'));
  ASSERT_GT(lines.size(), 8);
  // Under 80 lets each line and the cursor fit on one line of an 80-column terminal. size() counts
  // UTF-16 units.
  for (const QString& line : lines) EXPECT_LT(line.size(), 80) << line.toStdString();
}

}  // namespace
}  // namespace fwx
