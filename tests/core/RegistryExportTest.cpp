/*
 * Checks registryExportText, which writes a RegistryKeyTree as REGEDIT4 text under the key path
 * given, and the name comparison it sorts by. Sub-keys come out sorted ignoring case. A value
 * named Name in any case goes first, with the others in their given order. REG_SZ data, held as
 * UTF-16LE, is written in an 8-bit code page with '?' for a character it lacks, Ω here.
 */
#include "platform/registry/RegistryExport.h"

#include <gtest/gtest.h>

#include <string>

namespace fwx {
namespace {

// Builds REG_SZ data as Windows holds it: each UTF-16 unit low byte first, then a two-byte NUL
// terminator.
RegistryValue text(std::u16string name, std::u16string_view value) {
  RegistryValue out{std::move(name), RegistryValue::kSz, {}};
  for (char16_t unit : value) {
    out.data += static_cast<char>(unit & 0xFF);
    out.data += static_cast<char>(unit >> 8);
  }
  out.data.append(2, '\0');
  return out;
}

RegistryKeyTree key(std::u16string name, std::vector<RegistryValue> values, std::vector<RegistryKeyTree> subkeys = {}) {
  return {std::move(name), std::move(values), std::move(subkeys)};
}

// The Windows registry lists sub-keys in its own order (upper-case folding puts "_" after the
// letters) and values in the order they were made: the text must not depend on either.
TEST(RegistryExportTest, SortsSubKeysCaseInsensitivelyAndPutsNameFirst) {
  const RegistryKeyTree libraries =
      key(u"", {},
          {key(u"Zeta", {text(u"Name", u"Zeta")}),
           key(u"_Under", {text(u"Filename", u"C:\\_u.lib"), text(u"Name", u"Under")}),
           key(u"Caf\u00e9",
               {text(u"Version", u"2"), text(u"Filename", u"C:\\caf\u00e9.lib"), text(u"NAME", u"Caf\u00e9")}),
           key(u"alpha", {}, {key(u"Beta", {text(u"Name", u"Say \"hi\" \u03a9")})})});
  const std::string expected =
      "REGEDIT4\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Libs]\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Libs\\_Under]\r\n"
      "\"Name\"=\"Under\"\r\n"
      "\"Filename\"=\"C:\\\\_u.lib\"\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Libs\\alpha]\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Libs\\alpha\\Beta]\r\n"
      "\"Name\"=\"Say \\\"hi\\\" ?\"\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Libs\\Caf\xe9]\r\n"
      "\"NAME\"=\"Caf\xe9\"\r\n"
      "\"Version\"=\"2\"\r\n"
      "\"Filename\"=\"C:\\\\caf\xe9.lib\"\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Libs\\Zeta]\r\n"
      "\"Name\"=\"Zeta\"\r\n"
      "\r\n";
  // The two trailing backslashes on the requested path appear in no header. _Under sorts before
  // alpha, unlike the Windows order the comment above describes, and Café before Zeta.
  EXPECT_EQ(registryExportText("HKEY_LOCAL_MACHINE\\SOFTWARE\\Libs\\\\", libraries), expected);
}

// A name that is a prefix of a longer one sorts first. Folding reaches past ASCII, pairing É with
// é and Œ with œ, and equal names are not less.
TEST(RegistryExportTest, NamesCompareAsWineFoldsThem) {
  EXPECT_TRUE(registryNameLess(u"_under", u"Alpha"));
  EXPECT_TRUE(registryNameLess(u"alpha", u"ALPHABET"));
  EXPECT_TRUE(registryNameLess(u"Caf\u00c9", u"caf\u00e9s"));
  EXPECT_FALSE(registryNameLess(u"CAF\u00c9", u"caf\u00e9"));
  EXPECT_TRUE(sameRegistryName(u"CAF\u00c9 \u0152", u"caf\u00e9 \u0153"));
  EXPECT_FALSE(sameRegistryName(u"Name", u"Names"));
}

}  // namespace
}  // namespace fwx
