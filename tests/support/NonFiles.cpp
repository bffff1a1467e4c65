/*
 * Makes pipes, links and sockets where a test expects a file, and runs an action while a watchdog
 * frees any reader stuck on a pipe. makeNonFile names the pipe a reader would wait on.
 * runsWithoutWaitingOn opens that pipe for writing every three seconds until the action ends, and
 * answers false once such an open succeeded. Both threads share a mutex and the flags done and
 * released.
 */
#include "support/NonFiles.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace fwx::test {
namespace fs = std::filesystem;

const char* describe(NonFile kind) {
  switch (kind) {
    case NonFile::Pipe: return "a pipe";
    case NonFile::LinkToPipe: return "a link to a pipe";
    case NonFile::LinkToDevice: return "a link to /dev/zero";
    case NonFile::Socket: return "a socket";
  }
  return "?";
}

bool makeNonFile(NonFile kind, const fs::path& at, std::optional<fs::path>& pipe) {
  std::error_code ec;
  // Cleared first: mkfifo, symlink and bind all fail on a name that already exists.
  fs::remove_all(at, ec);
  fs::create_directories(at.parent_path(), ec);
  // Only the pipe kinds set it again, so no pipe from an earlier call is left for the watchdog.
  pipe.reset();
  switch (kind) {
    case NonFile::Pipe: pipe = at; return mkfifo(at.c_str(), 0644) == 0;
    case NonFile::LinkToPipe: {
      fs::path target = at;
      target += ".pipe";
      fs::remove(target, ec);
      pipe = target;
      return mkfifo(target.c_str(), 0644) == 0 && symlink(target.c_str(), at.c_str()) == 0;
    }
    case NonFile::LinkToDevice: return symlink("/dev/zero", at.c_str()) == 0;
    case NonFile::Socket: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // The path and its closing zero must both fit in sun_path.
      if (at.native().size() >= sizeof address.sun_path) return false;
      std::memcpy(address.sun_path, at.c_str(), at.native().size() + 1);
      const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
      if (fd < 0) return false;
      const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      close(fd);  // the socket's name stays in the folder
      return bound;
    }
  }
  return false;
}

bool runsWithoutWaitingOn(const std::optional<fs::path>& pipe, const std::function<void()>& action) {
  if (!pipe) {
    action();
    return true;
  }
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  bool released = false;
  std::thread watchdog([&] {
    std::unique_lock lock(mutex);
    // False only when three seconds pass with done still false; each such pass checks the pipe
    // once.
    while (!finished.wait_for(lock, std::chrono::seconds(3), [&] { return done; })) {
      // Opening a pipe for writing without waiting succeeds only while a reader holds it open.
      const int fd = open(pipe->c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        released = true;
        close(fd);
      }
    }
  });
  action();
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  finished.notify_all();
  // Joined before released is read, so the watchdog's last write is seen.
  watchdog.join();
  return !released;
}

}  // namespace fwx::test
#endif
