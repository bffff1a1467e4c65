#pragma once

#include <iosfwd>
#include <string>
#include <utility>

#include <tl/expected.hpp>

// A value or the failure that stands in its place. Readers and writers return this instead of
// showing errors themselves; the caller decides what the user sees, and may act on the kind.
// Reading the value of a failure through value() throws (a programming error, never a state
// the program is meant to reach); `*` is for code that has checked first.
namespace fwx {

// What went wrong, for a caller that acts on it; the message says it to the user.
enum class FailureKind {
  Missing,        // nothing of that name
  NotVisible,     // no file the user sees there: nothing, a folder, a hidden or system file
  NotRegular,     // a folder, a pipe, a device or a socket where a regular file belongs
  TooLarge,       // more than this utility reads of it
  Unreadable,     // there, but the system refuses to let it be read or looked at
  Unwritable,     // the system refuses to create, write, replace or delete it
  SystemRefused,  // the system refused a conversion or a change (a file's times)
  NotKept,        // the system took a change but keeps another value (a date its disk cannot hold)
  NoPlace,        // a Windows path that has no place on this machine
  NotUnderstood,  // its content is not of the form it must have (not a Wine registry)
  NotAPrefix,     // the folder is not a Wine prefix the utility can open
  NotExported,    // a registry key could not be exported into its work file
  TooFew,         // fewer than the action needs (players to compare)
};

struct Failure {
  FailureKind kind = FailureKind::Unreadable;
  std::string message;  // the whole sentence for the user, as shown
  std::string detail;   // more for the user where there is more to tell (empty when not)
  bool operator==(const Failure&) const = default;
};

// For logs and test output: the kind's name, the message and the detail.
const char* failureKindName(FailureKind kind);
std::ostream& operator<<(std::ostream& out, const Failure& failure);

template <class T>
using Expected = tl::expected<T, Failure>;

// What value() throws on a failure.
using BadExpectedAccess = tl::bad_expected_access<Failure>;

// The outcome of an action that returns nothing but may fail.
using Status = Expected<void>;

// What a function returns to fail: `return failure(FailureKind::Missing, "...")`, or, to pass
// on a failure met on the way, `return failure(other.error())`.
using Unexpected = tl::unexpected<Failure>;
inline Unexpected failure(FailureKind kind, std::string message, std::string detail = {}) {
  return Unexpected(Failure{kind, std::move(message), std::move(detail)});
}
inline Unexpected failure(Failure failed) { return Unexpected(std::move(failed)); }

}  // namespace fwx
