#pragma once

#include <QWidget>
#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

#include "exchange/ListImport.h"

// Runs an import of received lists file by file with the window answering: between files the
// event loop turns often enough that no turn waits longer than a few dozen milliseconds, and
// once the import has taken half a second a progress dialog shows how far it is, with Cancel.
namespace fwx {

struct ImportProgressTiming {
  // Work between two turns of the event loop: short enough that the window never stalls.
  std::chrono::milliseconds turnAfter{25};
  // How long an import runs before its progress shows: a few files never show a dialog.
  std::chrono::milliseconds showAfter{500};
};

// What a run did: the files imported, in order, and how many a Cancel left alone.
struct ImportRunResult {
  std::vector<FileImport> imports;
  std::size_t notImported = 0;
};

// Runs `import` to its end or until the user cancels, over `parent` (the window the files
// came to). While it runs the parent does not close (its frame's close control included) and
// takes no keys or clicks; it repaints. `afterEachFile` is for tests (nothing: none).
ImportRunResult runImportWithProgress(ReceivedListsImport& import, QWidget* parent,
                                      const ImportProgressTiming& timing = {},
                                      const std::function<void(std::size_t done)>& afterEachFile = {});

}  // namespace fwx
