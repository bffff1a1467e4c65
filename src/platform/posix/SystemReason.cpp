/*
 * Gives a system error's text as the standard library's message for its code.
 */
#include "platform/files/FileError.h"

namespace fwx {

std::string systemReasonText(const std::error_code& error) { return error.message(); }

}  // namespace fwx
