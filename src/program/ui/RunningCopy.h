#pragma once

#include <QMargins>
#include <QRect>
#include <filesystem>
#include <memory>

class QLockFile;

namespace fwx {

// This copy of the program among those the same user runs at once (the same settings file): the
// first is number 0, one started while it runs number 1, and so on. A number is free again once
// its copy has ended, however it ended: each is a lock file beside the settings file, which a
// copy that died leaves to be taken over. Without a settings folder every copy is the first.
class RunningCopy {
 public:
  explicit RunningCopy(const std::filesystem::path& settingsFile);
  ~RunningCopy();
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;

  int number() const { return number_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  int number_ = 0;
};

// How far each later copy's windows of their own open from the first's: a title bar's height
// down and to the right, as window managers cascade windows.
inline constexpr int kCopyStep = 32;

// Where the window at `place` (its own area; `frame` what the window system adds around it,
// where known), fitted inside `room` for the first copy, opens for copy number `copy`: `copy`
// steps down and to the right; on an axis where that leaves the room, as many back instead; where
// neither fits (a window as wide or as tall as the room), on all the same and cut at the room's
// edge (its contents then scroll).
QRect placeForCopy(const QRect& place, const QMargins& frame, int copy, const QRect& room);

}  // namespace fwx
