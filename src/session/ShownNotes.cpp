/*
 * Notes pass only when their text is newly inserted into shownTexts_; repeats within one call are
 * dropped.
 */
#include "session/ShownNotes.h"

namespace fwx {

std::vector<Note> ShownNotes::unseen(const std::vector<Note>& notes) {
  std::vector<Note> fresh;
  for (const auto& note : notes) {
    if (shownTexts_.insert(note.text).second) fresh.push_back(note);
  }
  return fresh;
}

}  // namespace fwx
