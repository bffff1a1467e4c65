/*
 * A message passes only when its text is newly inserted, so a repeat within the same call is
 * dropped too.
 */
#include "session/ShownMessages.h"

namespace fwx {

std::vector<Message> ShownMessages::unseen(const std::vector<Message>& messages) {
  std::vector<Message> fresh;
  for (const auto& message : messages) {
    if (shownTexts_.insert(message.text).second) fresh.push_back(message);
  }
  return fresh;
}

}  // namespace fwx
