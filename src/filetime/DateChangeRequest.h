#pragma once

#include <string>

// What the date changer is opened with: the library file whose date is to change.
namespace fwx {

struct DateChangeRequest {
  std::string libraryFileName;  // the library name followed by ".clb"
  std::string currentDateText;  // the date the course window showed (UTF-8, a date text)
  std::string path;             // the library's file, from the library table ("" when not found)
  bool operator==(const DateChangeRequest&) const = default;
};

}  // namespace fwx
