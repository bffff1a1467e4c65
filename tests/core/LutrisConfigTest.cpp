/*
 * Checks that lutrisGamePrefix takes the prefix path only from the game section of a Lutris YAML
 * text. It handles single quotes, double quotes, CRLF line ends, trailing comments and a leading ~
 * expanded against the given home folder. It gives nullopt for an absent, empty, null, unclosed or
 * misplaced value.
 */
#include "prefixes/LutrisConfig.h"

#include <gtest/gtest.h>

namespace fwx {
namespace {

TEST(LutrisConfig, TakesThePrefixOfTheGameSection) {
  struct Case {
    const char* yaml;
    std::optional<std::string> prefix;
  };
  // Examples of quoting: '' inside single quotes reads as one ', and \" inside double quotes reads
  // as ". A ~ alone is YAML's null and gives no prefix, while ~/Games/golf becomes
  // /home/p/Games/golf.
  const Case cases[] = {
      {"game:\n  exe: /g/golf.exe\n  prefix: /home/p/Games/golf\nwine:\n  version: x\n", "/home/p/Games/golf"},
      {"name: Golf\ngame:\n    prefix: '/home/p/My Games/it''s golf'\n", "/home/p/My Games/it's golf"},
      {"game:\r\n  prefix: \"/home/p/Games/g \\\"3\\\"\"\r\n", "/home/p/Games/g \"3\""},
      {"game: # the game\n  prefix: /home/p/golf   # made by the installer\n", "/home/p/golf"},
      {"game:\n  prefix: ~/Games/golf\n", "/home/p/Games/golf"},
      {"game:\n  # prefix: /old\n\n  prefix: /new\n", "/new"},
      {"game:\n  exe: /g/golf.exe\n", std::nullopt},  // no prefix given
      {"game:\n  prefix:\n", std::nullopt},           // empty
      {"game:\n  prefix: \"\"\n", std::nullopt},      // empty, quoted
      {"game:\n  prefix: ''\n", std::nullopt},
      {"game:\n  prefix: ~\n", std::nullopt},  // YAML's null
      {"game:\n  prefix: '/unclosed\n", std::nullopt},
      {"wine:\n  prefix: /not/the/game\ngame:\n  exe: x\n", std::nullopt},  // another section's
      {"game:\n  exe: x\nsystem:\n  prefix: /not/either\n", std::nullopt},
      {"prefix: /top/level\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yaml);
    // "/home/p" is the home folder that a leading ~ is expanded against.
    EXPECT_EQ(lutrisGamePrefix(c.yaml, "/home/p"), c.prefix);
  }
}

}  // namespace
}  // namespace fwx
