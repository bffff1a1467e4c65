/*
 * Turns a failure into text for logs and test output, as "Kind: message" followed by " (detail)"
 * when there is a detail.
 */
#include "platform/Expected.h"

#include <ostream>

namespace fwx {

const char* failureKindName(FailureKind kind) {
  switch (kind) {
    case FailureKind::Missing: return "Missing";
    case FailureKind::NotVisible: return "NotVisible";
    case FailureKind::NotRegular: return "NotRegular";
    case FailureKind::TooLarge: return "TooLarge";
    case FailureKind::Unreadable: return "Unreadable";
    case FailureKind::Unwritable: return "Unwritable";
    case FailureKind::SystemRefused: return "SystemRefused";
    case FailureKind::NotKept: return "NotKept";
    case FailureKind::NoPlace: return "NoPlace";
    case FailureKind::NotUnderstood: return "NotUnderstood";
    case FailureKind::NotAPrefix: return "NotAPrefix";
    case FailureKind::NotExported: return "NotExported";
    case FailureKind::TooFew: return "TooFew";
  }
  // Reached only for a value outside the enumerators, such as one cast from an integer.
  return "?";
}

std::ostream& operator<<(std::ostream& out, const Failure& failure) {
  out << failureKindName(failure.kind) << ": " << failure.message;
  // An empty detail adds nothing, so the line ends with the message.
  if (!failure.detail.empty()) out << " (" << failure.detail << ")";
  return out;
}

}  // namespace fwx
