/*
 * ShownMessages remembers each message it has already returned from unseen and gives back only the
 * ones not returned before, in the order given. A message whose text differs, even by one prefix
 * path, counts as new. A message repeated within one call comes back once.
 */
#include <gtest/gtest.h>

#include "session/ShownMessages.h"

namespace fwx {
namespace {

TEST(ShownMessages, AMessageIsToldOnceAndAChangedTextAgain) {
  ShownMessages shown;
  const Message gone{"The library Gone is registered with the file C:\\GONE.CLB", "/host/drive_c/GONE.CLB"};
  const Message key{"The game's registry key was not found on the Wine prefix /a"};
  EXPECT_EQ(shown.unseen({gone}), std::vector<Message>{gone});
  EXPECT_EQ(shown.unseen({gone}), std::vector<Message>{});
  EXPECT_EQ(shown.unseen({key, gone}), std::vector<Message>{key});
  const Message otherPrefix{"The game's registry key was not found on the Wine prefix /b"};
  EXPECT_EQ(shown.unseen({otherPrefix, key}), std::vector<Message>{otherPrefix});
  EXPECT_EQ(ShownMessages().unseen({gone, gone}), std::vector<Message>{gone});
}

}  // namespace
}  // namespace fwx
