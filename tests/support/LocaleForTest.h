#pragma once

#include <clocale>
#include <string>

namespace fwx::test {

// Puts the process in a locale (every category, as LANG does) for the life of the object; the
// previous one comes back afterwards. ok() is false when the system has no such locale:
// tools/install-deps.sh test generates the ones the tests use, and a test must fail, not skip,
// without them.
class LocaleForTest {
 public:
  explicit LocaleForTest(const char* name) {
    if (const char* current = std::setlocale(LC_ALL, nullptr)) previous_ = current;
    ok_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~LocaleForTest() { std::setlocale(LC_ALL, previous_.c_str()); }
  LocaleForTest(const LocaleForTest&) = delete;
  LocaleForTest& operator=(const LocaleForTest&) = delete;

  bool ok() const { return ok_; }

 private:
  std::string previous_ = "C";
  bool ok_ = false;
};

}  // namespace fwx::test
