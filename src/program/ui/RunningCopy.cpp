#include "program/ui/RunningCopy.h"

#include <QLockFile>
#include <string>
#include <system_error>
#include <utility>

#include "widgets/LocalFile.h"

namespace fwx {

namespace {
constexpr int kCopiesCounted = 16;  // beyond that, every further copy is the last counted
}

RunningCopy::RunningCopy(const std::filesystem::path& settingsFile) {
  if (!settingsFile.is_absolute()) return;
  const std::filesystem::path folder = settingsFile.parent_path();
  std::error_code ignored;  // no folder to be had: every copy is the first, as before
  std::filesystem::create_directories(folder, ignored);
  for (int number = 0; number < kCopiesCounted; ++number) {
    auto lock = std::make_unique<QLockFile>(
        localFileText(folder / ("." + settingsFile.filename().string() + ".copy" + std::to_string(number))));
    // Held for as long as the copy runs: never taken for stale by its age, only once its
    // process has ended.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
      lock_ = std::move(lock);
      number_ = number;
      return;
    }
    if (lock->error() != QLockFile::LockFailedError) return;  // cannot be written there at all
  }
  number_ = kCopiesCounted;
}

RunningCopy::~RunningCopy() = default;

namespace {

// Along one axis: where a window whose frame spans [start, start + length) goes `offset` on,
// inside [low, high), and how long its frame then is.
std::pair<int, int> movedAlong(int start, int length, int offset, int low, int high) {
  if (start + offset + length <= high) return {start + offset, length};
  if (start - offset >= low) return {start - offset, length};
  if (high - (start + offset) < kCopyStep) return {start, length};  // no room left at all: stays
  return {start + offset, high - (start + offset)};
}

}  // namespace

QRect placeForCopy(const QRect& place, const QMargins& frame, int copy, const QRect& room) {
  if (copy <= 0) return place;
  const int offset = copy * kCopyStep;
  const QRect framed = place.marginsAdded(frame);
  const auto [left, width] = movedAlong(framed.x(), framed.width(), offset, room.left(), room.left() + room.width());
  const auto [top, height] = movedAlong(framed.y(), framed.height(), offset, room.top(), room.top() + room.height());
  return QRect(left, top, width, height).marginsRemoved(frame);
}

}  // namespace fwx
