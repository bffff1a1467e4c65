#include <gtest/gtest.h>

#include <optional>
#include <system_error>

#include "platform/files/TextFile.h"
#include "support/FileContent.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

// A work file is replaced whole like any other, but the write does not wait for the disk: a
// disk that fails only when asked to sync fails the player's own files, not the work files.
TEST(WorkFileWrite, IsReplacedWholeWithoutWaitingForTheDisk) {
  test::TempFolder folder;
  const auto work = folder.path() / "Crs.working.csv";
  const auto own = folder.path() / "Bob.Course.List.csv";
  ASSERT_TRUE(writeTextLines(work, {"old"}, Durability::WorkFile));
  ASSERT_TRUE(writeTextLines(own, {"old"}));

  setWriteFaultForTesting(WriteStep::Sync, std::make_error_code(std::errc::io_error));
  const Status workWritten = writeTextLines(work, {"Pebble Cove", "Dune Links"}, Durability::WorkFile);
  const Status ownWritten = writeTextLines(own, {"Pebble Cove"});
  setWriteFaultForTesting(std::nullopt);

  EXPECT_TRUE(workWritten) << workWritten.error();
  EXPECT_EQ(test::fileContent(work), "Pebble Cove\r\nDune Links\r\n");
  EXPECT_FALSE(ownWritten);
  EXPECT_EQ(test::fileContent(own), "old\r\n");
}

}  // namespace
}  // namespace fwx
