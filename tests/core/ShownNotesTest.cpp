/*
 * ShownNotes remembers each note it has already returned from unseen and gives back only the ones
 * not returned before, in the order given. A note whose text differs, even by one prefix path,
 * counts as new. A note repeated within one call comes back once.
 */
#include <gtest/gtest.h>

#include "session/ShownNotes.h"

namespace fwx {
namespace {

TEST(ShownNotes, ANoteIsToldOnceAndAChangedTextAgain) {
  ShownNotes shown;
  const Note gone{"The library Gone is registered with the file C:\\GONE.CLB", "/host/drive_c/GONE.CLB"};
  const Note key{"The game's registry key was not found on the Wine prefix /a"};
  EXPECT_EQ(shown.unseen({gone}), std::vector<Note>{gone});
  EXPECT_EQ(shown.unseen({gone}), std::vector<Note>{});
  EXPECT_EQ(shown.unseen({key, gone}), std::vector<Note>{key});
  const Note otherPrefix{"The game's registry key was not found on the Wine prefix /b"};
  EXPECT_EQ(shown.unseen({otherPrefix, key}), std::vector<Note>{otherPrefix});
  EXPECT_EQ(ShownNotes().unseen({gone, gone}), std::vector<Note>{gone});
}

}  // namespace
}  // namespace fwx
