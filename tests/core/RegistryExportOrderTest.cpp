#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/RegistryExport.h"

namespace fwx {
namespace {

RegistryKeyTree keyNamed(std::u16string name) {
  RegistryKeyTree key;
  key.name = std::move(name);
  return key;
}

// Sub-keys come out sorted ignoring case whatever order they are handed over in; a tree that is
// sorted already (as Wine's hive hands it over) gives the same text.
TEST(RegistryExportOrder, SubKeysAreSortedIgnoringCaseWhateverTheirOrder) {
  const std::string expected =
      "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\K]\r\n\r\n[HKEY_LOCAL_MACHINE\\K\\alpha]\r\n"
      "\r\n[HKEY_LOCAL_MACHINE\\K\\Beta]\r\n\r\n[HKEY_LOCAL_MACHINE\\K\\beta2]\r\n"
      "\r\n[HKEY_LOCAL_MACHINE\\K\\beta2\\x]\r\n\r\n";
  const std::vector<std::vector<std::u16string>> orders = {
      {u"alpha", u"Beta", u"beta2"}, {u"beta2", u"alpha", u"Beta"}, {u"Beta", u"beta2", u"alpha"}};
  for (const auto& order : orders) {
    SCOPED_TRACE(std::string(order.front().begin(), order.front().end()));
    RegistryKeyTree root;
    for (const auto& name : order) root.subkeys.push_back(keyNamed(name));
    for (auto& subkey : root.subkeys) {
      if (subkey.name == u"beta2") subkey.subkeys.push_back(keyNamed(u"x"));
    }
    EXPECT_EQ(registryExportText("HKEY_LOCAL_MACHINE\\K", root), expected);
  }
}

}  // namespace
}  // namespace fwx
