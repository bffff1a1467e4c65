/*
 * Runs the search for the game off the interface thread and hands its result back on it.
 * searchForGame first asks about the named prefix and stops there when the game is installed in
 * it; otherwise it scans under home and counts each found prefix's add-ons. PrefixSearch starts
 * the worker and a single-shot timer together. If the timer fires first, the busy pointer is set.
 * finish arrives as a queued call, stops the timer, restores the pointer and hands the result to
 * done_.
 */
#include "prefixes/ui/PrefixSearch.h"

#include <QGuiApplication>

#include "prefixes/AddOnCounts.h"
#include "prefixes/GameDetection.h"

namespace fwx {

PrefixSearchResult searchForGame(const std::filesystem::path& home, const std::optional<std::filesystem::path>& asked) {
  PrefixSearchResult result;
  if (asked) {
    const auto hasGame = prefixHasGame(*asked);
    // Only Installed counts as having the game; a read error or any other presence gives false, so
    // askedHasGame is always set when a prefix was asked about.
    result.askedHasGame = hasGame && *hasGame == GamePresence::Installed;
    if (!hasGame) result.askedReadError = hasGame.error().message;
    // Found and passedOver stay empty here: the scan, with its full registry reads, is skipped.
    if (*result.askedHasGame) return result;
  }
  GamePrefixScan scan = scanForGamePrefixes(home);
  for (const auto& prefix : scan.found) {
    auto counts = countAddOns(prefix.root);
    // A prefix whose counts could not be read is still listed, with no counts.
    result.found.push_back({{prefix.root, QString::fromStdString(prefix.launcher)},
                            counts ? std::optional<AddOnCounts>(*counts) : std::nullopt});
  }
  result.passedOver = std::move(scan.passedOver);
  return result;
}

PrefixSearch::PrefixSearch(Work work, Done done, QObject* parent) : QObject(parent), done_(std::move(done)) {
  blink_.setSingleShot(true);
  blink_.setInterval(kBlinkMilliseconds);
  connect(&blink_, &QTimer::timeout, this, &PrefixSearch::showBusy);
  blink_.start();
  // The answer is posted to this object: should it be gone by then, so is the answer.
  worker_ = std::thread([this, work = std::move(work)] {
    PrefixSearchResult result = work();
    QMetaObject::invokeMethod(
        this, [this, result = std::move(result)]() mutable { finish(std::move(result)); }, Qt::QueuedConnection);
  });
}

PrefixSearch::~PrefixSearch() {
  // Joining waits for the work; the finish it posted is dropped with this object, so the pointer
  // is given back here instead.
  if (worker_.joinable()) worker_.join();
  endBusy();
}

void PrefixSearch::finish(PrefixSearchResult result) {
  running_ = false;
  blink_.stop();
  endBusy();
  if (done_) done_(std::move(result));
}

void PrefixSearch::showBusy() {
  // Returns when already finished or already shown, so the override cursor is pushed at most once
  // and endBusy's single restore balances it.
  if (!running_ || busyShown_) return;
  busyShown_ = true;
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

void PrefixSearch::endBusy() {
  if (!busyShown_) return;
  busyShown_ = false;
  QGuiApplication::restoreOverrideCursor();
}

}  // namespace fwx
