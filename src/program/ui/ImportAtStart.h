#pragma once

#include <QStringList>

namespace fwx {

class ProgramWindows;

// The course lists named on the command line (a file manager's "Open with"): imported over the
// main window as soon as it shows, once, through the import File > Import Received Lists...
// runs. A player asked for his name first gets the import after the prompt.
void importWhenMainWindowShows(ProgramWindows& windows, const QStringList& files);

}  // namespace fwx
