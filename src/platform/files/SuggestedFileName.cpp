/*
 * Turns text into a file name by replacing each forbidden byte with an underscore.
 */
#include "platform/files/SuggestedFileName.h"

namespace fwx {

namespace {

bool forbiddenInFileName(char c) {
  constexpr std::string_view kForbidden = "\\/:*?\"<>|";
  // The unsigned cast keeps bytes from 0x80 up above 0x20 even where char is signed, so they pass
  // unchanged.
  return static_cast<unsigned char>(c) < 0x20 || c == '\x7F' || kForbidden.find(c) != std::string_view::npos;
}

}  // namespace

std::string suggestedFileName(std::string_view name) {
  std::string suggested(name);
  for (char& c : suggested) {
    if (forbiddenInFileName(c)) c = '_';
  }
  return suggested;
}

}  // namespace fwx
