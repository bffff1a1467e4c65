#pragma once

#include <filesystem>

#include "fixture/PrefixBuilder.h"

namespace fwx::test {

// Player Wex whose course Pine Valley needs the dated library Trees, with Amy's list (Dune
// Links) to compare with: every kind of window can be opened over it.
inline void writeWexWithPineValley(const std::filesystem::path& prefixRoot) {
  fixture::PrefixBuilder builder(prefixRoot);
  fixture::Library trees;
  trees.name = "Trees";
  trees.filename = R"(C:\Golf\Libs\Trees.clb)";
  builder.addLibrary(trees);
  fixture::Course course;
  course.name = "Pine Valley";
  course.filename = R"(C:\Golf\Courses\pine.crs)";
  course.region = fixture::libraryRegion({"Trees"});
  builder.addCourse(course);
  builder.addPlayerList({"Amy", {"Dune Links"}});
  builder.setIdentity("Wex");
  builder.write();
}

}  // namespace fwx::test
