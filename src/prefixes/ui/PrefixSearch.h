#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "prefixes/GamePrefixScan.h"
#include "prefixes/ui/PrefixChooser.h"

namespace fwx {

// What a search for the game found: the prefixes with the game (each with its counts for the
// chooser), those that could not be looked into, and, when asked about one prefix, whether the
// game is installed in it.
struct PrefixSearchResult {
  std::vector<ChooserEntry> found;
  std::vector<PassedOverPrefix> passedOver;
  std::optional<bool> askedHasGame;  // set when the search was asked about one prefix
  std::string askedReadError;        // why that prefix's registry could not be read
};

// Searches under `home` (the counts cost a whole read of each registry found), first asking
// whether the game is in `asked` when given; when it is, nothing else is searched.
PrefixSearchResult searchForGame(const std::filesystem::path& home,
                                 const std::optional<std::filesystem::path>& asked = std::nullopt);

// A search run on a thread of its own, its result handed back on the interface thread, so the
// windows answer while registries of hundreds of megabytes are read. After a blink without an
// answer the mouse pointer shows that the program is busy, until the answer comes.
class PrefixSearch : public QObject {
  Q_OBJECT

 public:
  using Work = std::function<PrefixSearchResult()>;
  using Done = std::function<void(PrefixSearchResult)>;

  // How long a search runs before the pointer shows it.
  static constexpr int kBlinkMilliseconds = 300;

  PrefixSearch(Work work, Done done, QObject* parent = nullptr);
  // Waits for the work to end (it reads no more than the registry limit of each prefix).
  ~PrefixSearch() override;

  bool running() const { return running_; }

 private:
  void finish(PrefixSearchResult result);
  void showBusy();
  void endBusy();

  Done done_;
  QTimer blink_;
  bool running_ = true;
  bool busyShown_ = false;
  std::thread worker_;
};

}  // namespace fwx
