/*
 * Makes a new folder under the system's temporary folder and removes it with all it holds at the
 * end. On POSIX mkdtemp picks an unused name, and a failure throws.
 */
#include "support/TempFolder.h"

#include <stdexcept>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <random>
#else
#include <cstdlib>
#endif

namespace fwx::test {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
#ifdef _WIN32
  std::random_device random;
  path_ = fs::temp_directory_path() / ("fwx-test-" + std::to_string(random()));
  fs::create_directories(path_);
#else
  std::string pattern = (fs::temp_directory_path() / "fwx-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
#endif
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Tests may take permissions away; give them back so everything can go.
  for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // Links are skipped so that no target outside the folder changes. Each folder regains its bits
    // before the iterator enters it.
    if (!it->is_symlink()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(path_, ec);
}

}  // namespace fwx::test
