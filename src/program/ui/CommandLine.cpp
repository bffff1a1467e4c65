/*
 * Turns the program's arguments into a CommandLineRequest or an exit status. --help and --version
 * write to out and end with 0; a parse error writes to err and ends with 2. Named files become
 * absolute, normalized paths, fixed now against the current folder. Outside Windows, --prefix, or
 * else a non-empty $WINEPREFIX without --choose-prefix, is made a path and checked with
 * checkWinePrefix; a refusal goes to err and to prefixRefusal, and ends with 2.
 */
#include "program/ui/CommandLine.h"

#include <QCommandLineParser>

#include "platform/WinePrefix.h"
#include "prefixes/WinePrefixCheck.h"
#include "widgets/LocalFile.h"

namespace fwx {

namespace {
// Exit status for both a parse error and a refused prefix.
constexpr int kUsageError = 2;
}

QString versionText() { return QStringLiteral("fairwaydex (Tarvesk's Fairwaydex) ") + QStringLiteral(FWX_VERSION); }

std::variant<CommandLineRequest, int> parseCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err,
                                                       [[maybe_unused]] const char* winePrefix,
                                                       [[maybe_unused]] QString* prefixRefusal) {
  QCommandLineParser parser;
  // Lines under 80 columns: Qt wraps the options' texts, not this one.
  parser.setApplicationDescription(
      QStringLiteral("Lists the golf game's installed courses and libraries, writes your course list\n"
                     "and compares it with other players' lists. Files named are course lists\n"
                     "received from other players: they are imported once the main window is open."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
  const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Shows the program's version."));
  parser.addOption(help);
  parser.addOption(version);
  parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Received course lists to import."),
                               QStringLiteral("[files...]"));
#ifndef _WIN32
  const QCommandLineOption prefix(
      QStringLiteral("prefix"),
      QStringLiteral("Opens the Wine prefix in <dir> (before $WINEPREFIX and the prefixes found by looking)."),
      QStringLiteral("dir"));
  const QCommandLineOption choosePrefix(
      QStringLiteral("choose-prefix"),
      QStringLiteral("Looks for the game's Wine prefixes and asks which to open, even when one was chosen before."));
  parser.addOption(prefix);
  parser.addOption(choosePrefix);
#endif

  // Fails on an unknown option or an option missing its value.
  if (!parser.parse(arguments)) {
    err << "fairwaydex: " << parser.errorText() << "\n"
        << "Try 'fairwaydex --help' for more information.\n";
    err.flush();
    return kUsageError;
  }
  if (parser.isSet(help)) {
    // The first line names the program as the user calls it, whatever the executable is named.
    QString text = parser.helpText();
    // Replaces everything before the first newline, Qt's usage line, which would name the
    // executable.
    text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: fairwaydex [options] [files...]"));
    out << text;
    out.flush();
    return 0;
  }
  if (parser.isSet(version)) {
    out << versionText() << "\n";
    out.flush();
    return 0;
  }

  CommandLineRequest request;
  for (const QString& file : parser.positionalArguments()) {
    // Made absolute now: the import runs later, and a relative name is the caller's folder's.
    const std::filesystem::path given = localFilePath(file);
    std::error_code ec;
    // On failure the name is kept as given, not normalized; otherwise "lists/../a.txt" run from
    // /home/u becomes /home/u/a.txt.
    const std::filesystem::path absolute = std::filesystem::absolute(given, ec);
    request.receivedLists << localFileText(ec ? given : absolute.lexically_normal());
  }
#ifndef _WIN32
  request.choosePrefix = parser.isSet(choosePrefix);
  // source is empty for --prefix and "$WINEPREFIX: " for the variable, so the text told reads like
  // "$WINEPREFIX: /x does not exist." without the program's name.
  const auto refuse = [&err, prefixRefusal](const QString& source, const std::string& reason) {
    const QString told = source + QString::fromStdString(reason);
    err << "fairwaydex: " << told << "\n";
    err.flush();
    if (prefixRefusal != nullptr) *prefixRefusal = told;
    return kUsageError;
  };
  if (parser.isSet(prefix)) {
    const std::filesystem::path given = localFilePath(parser.value(prefix));
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(given, ec);
    if (ec) absolute = given;
    absolute = absolute.lexically_normal();
    // lexically_normal keeps a trailing separator: "/games/pfx/" has an empty filename and becomes
    // "/games/pfx"; the root "/" itself is left alone.
    if (!absolute.has_filename() && absolute != absolute.root_path()) absolute = absolute.parent_path();  // "dir/"
    if (const Status checked = checkWinePrefix(absolute); !checked) return refuse({}, checked.error().message);
    request.prefix = absolute;
    request.prefixOrigin = QStringLiteral("--prefix");
  } else if (winePrefix != nullptr && *winePrefix != '\0' && !request.choosePrefix) {
    // As Wine takes it: trailing slashes dropped, and only an absolute path.
    const std::filesystem::path named = WinePrefix::defaultLocation(winePrefix, nullptr);
    if (const Status checked = checkWinePrefix(named); !checked) {
      return refuse(QStringLiteral("$WINEPREFIX: "), checked.error().message);
    }
    request.prefix = named;
    request.prefixOrigin = QStringLiteral("$WINEPREFIX");
  }
#endif
  // With neither given, prefix stays empty and prefixOrigin is an empty string.
  return request;
}

}  // namespace fwx
