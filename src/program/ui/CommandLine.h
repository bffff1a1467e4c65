#pragma once

#include <QStringList>
#include <QTextStream>
#include <filesystem>
#include <optional>
#include <variant>

// fairwaydex [--prefix DIR] [--choose-prefix] [--version] [--help] [FILE...]
namespace fwx {

struct CommandLineRequest {
  std::optional<std::filesystem::path> prefix;  // absolute; checked to be a Wine prefix
  QString prefixOrigin;                         // where it was given: "--prefix" or "$WINEPREFIX"
  bool choosePrefix = false;
  // Course lists received from other players (a file manager's "Open with"), to import once
  // the main window is open: absolute paths as localFileText gives them.
  QStringList receivedLists;
};

// "fairwaydex (Tarvesk's Fairwaydex) 4.0": the program's name and version.
QString versionText();

// The request, or the exit status when the program ends here: 0 after --help or --version
// (written to `out`), 2 after a usage error or a --prefix that is not a Wine prefix (the reason
// written to `err`). `winePrefix` is $WINEPREFIX, the bytes as the system gives them: without
// --prefix or --choose-prefix it is the prefix, checked as --prefix is. The arguments' texts
// keep the bytes of a path (widgets/LocalFile.h). `prefixRefusal`, when given, receives the
// reason a --prefix or $WINEPREFIX is refused, as written to `err` without the program's name
// ("$WINEPREFIX: /x does not exist."), for the program to show it on screen as well.
std::variant<CommandLineRequest, int> parseCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err,
                                                       const char* winePrefix = nullptr,
                                                       QString* prefixRefusal = nullptr);

}  // namespace fwx
