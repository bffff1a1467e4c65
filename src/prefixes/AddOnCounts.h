#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/Expected.h"

// How many courses and libraries the game has installed in a prefix, counted as the main
// window counts them, without writing anything into the prefix. It reads the whole registry,
// so only the prefix chooser asks for it.
namespace fwx {

struct AddOnCounts {
  std::size_t courses = 0;
  std::size_t libraries = 0;
};

Expected<AddOnCounts> countAddOns(const std::filesystem::path& prefixRoot);

}  // namespace fwx
