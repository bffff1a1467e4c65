#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/Messages.h"

namespace fwx {

// Remembers which messages the user has been shown, so that a reload that finds the same fault
// again does not repeat it, while a message whose text differs (something new went wrong, or the
// same thing somewhere else) is shown. Kept as long as the repetition would be noise: for a
// window while it is open, for the program while it runs.
class ShownMessages {
 public:
  // The messages whose text has not been shown yet, in order; from now on they count as shown.
  std::vector<Message> unseen(const std::vector<Message>& messages);

 private:
  std::set<std::string> shownTexts_;
};

}  // namespace fwx
