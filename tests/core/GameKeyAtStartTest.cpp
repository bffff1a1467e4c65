/*
 * Checks the message given at startup when the game's registry key is absent, on a FakeMachine
 * over a temporary drive. SetUp runs startup first. The ShownMessages object `told` is shared
 * between gameMissingAtStart and messagesToTell, so a message already given at start is not
 * repeated by the inventory. When the key is present at start, the inventory's once-a-run message
 * is still told if the key goes later.
 */
#include "inventory/GameKeyAtStart.h"

#include <gtest/gtest.h>

#include "inventory/Inventory.h"
#include "startup/Startup.h"
#include "support/FakeMachine.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

class GameKeyAtStart : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(runStartup(machine, workspace)); }

  test::TempFolder drive;
  test::FakeMachine machine{drive.path()};
  Workspace workspace;
  ShownMessages told;
};

TEST_F(GameKeyAtStart, AComputerWithoutTheGameIsToldInPlainWordsAndTheInventoryDoesNotRepeatIt) {
  const std::optional<Message> message = gameMissingAtStart(machine, told);
  ASSERT_TRUE(message);
  for (const char* said : {"not installed on the test machine", "32-bit view", "Install the game",
                           "on the computer where the game is installed"}) {
    EXPECT_NE(message->text.find(said), std::string::npos) << said << " in " << message->text;
  }
  // The message must describe the missing key in plain words and must not show the raw registry
  // path.
  EXPECT_EQ(message->text.find("HKEY_LOCAL_MACHINE"), std::string::npos) << "plain words, not the raw key";

  const Inventory inventory = runInventory(machine, workspace, "Bob");
  EXPECT_TRUE(messagesToTell(inventory, told).empty());
}

TEST_F(GameKeyAtStart, NothingIsSaidWhereTheGameIs) {
  machine.exports[kGameKey] = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0]\r\n\r\n";
  // Any export stored under kGameKey counts as the game being present.
  EXPECT_FALSE(gameMissingAtStart(machine, told));
  // The inventory's own message, told once a run, is still told should the keys go while the program runs.
  machine.exports.clear();
  // Start said nothing, so `told` holds no record of the message, and the inventory's one message
  // is still told.
  EXPECT_EQ(messagesToTell(runInventory(machine, workspace, "Bob"), told).size(), 1u);
}

}  // namespace
}  // namespace fwx
