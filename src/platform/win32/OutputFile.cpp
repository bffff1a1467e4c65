/*
 * Writes a new file on Windows through a raw Win32 handle kept as an integer in handle_. create
 * opens it exclusively, write pushes every byte through in pieces, sync flushes them, and close
 * releases the handle; the destructor also calls close and drops its error. syncToDisk flushes a
 * list of already written files by reopening each one by path.
 */
#include "platform/files/OutputFile.h"

#include <windows.h>

namespace fwx {

namespace {

std::error_code lastError() { return {static_cast<int>(GetLastError()), std::system_category()}; }

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

constexpr std::intptr_t kClosed = -1;  // INVALID_HANDLE_VALUE

}  // namespace

OutputFile::~OutputFile() { (void)close(); }

std::error_code OutputFile::create(const std::filesystem::path& path) {
  // Share mode 0 keeps other opens out while this handle is open, and CREATE_NEW fails rather than
  // overwrite a file that is already there.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    // The one failure the caller tells apart, in the portable words it asks for.
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) return std::make_error_code(std::errc::file_exists);
    return {static_cast<int>(code), std::system_category()};
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return {};
}

std::error_code OutputFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    // WriteFile takes a DWORD count, so a view larger than 1 GiB (1u << 30) goes out in pieces of
    // at most that size; a 3 GiB view takes at least three calls.
    const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(handleOf(handle_), bytes.data(), chunk, &written, nullptr)) return lastError();
    // WriteFile may write fewer bytes than asked, so only the written prefix is dropped and the
    // loop sends the rest.
    bytes.remove_prefix(written);
  }
  return {};
}

std::error_code OutputFile::sync() { return FlushFileBuffers(handleOf(handle_)) ? std::error_code() : lastError(); }

std::error_code OutputFile::close() {
  if (handle_ == kClosed) return {};
  const HANDLE file = handleOf(handle_);
  // The handle is marked closed before CloseHandle runs, so a second close returns success and a
  // failed close is never retried.
  handle_ = kClosed;
  return CloseHandle(file) ? std::error_code() : lastError();
}

std::error_code syncToDisk(const std::filesystem::path&, const std::vector<std::filesystem::path>& files) {
  // Windows flushes a file, not a disk; the folder's entries are in the file system's own
  // journal.
  for (const auto& path : files) {
    // Each file is reopened by path with every share mode so that FlushFileBuffers has a writable
    // handle to flush.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return lastError();
    const bool flushed = FlushFileBuffers(file);
    const std::error_code error = flushed ? std::error_code() : lastError();
    // The handle is closed before the flush error is returned, so a failure leaves no handle open;
    // files after a failing one are not flushed.
    CloseHandle(file);
    if (error) return error;
  }
  return {};
}

}  // namespace fwx
