#include "support/FilePermissionOverride.h"

#include <cstdio>
#include <cstdlib>

#ifdef __linux__
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>
#endif

namespace fwx::test {

#ifdef __linux__
namespace {

// CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH and CAP_FOWNER: all three live in the first word of
// each capability set.
constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};
constexpr std::uint32_t kOverrideBits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// The raw system calls: libcap would be a build dependency for two calls.
bool readCapabilities(__user_cap_data_struct (&sets)[_LINUX_CAPABILITY_U32S_3]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(SYS_capget, &header, sets) == 0;
}

bool writeCapabilities(__user_cap_data_struct (&sets)[_LINUX_CAPABILITY_U32S_3]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(SYS_capset, &header, sets) == 0;
}

std::string systemReason(int code) { return std::generic_category().message(code); }

// Root regains every power of the bounding set at each program it starts: there the bounding
// set must lose them too.
bool rootAnywhere() { return getuid() == 0 || geteuid() == 0; }

}  // namespace

std::string dropFilePermissionOverride() {
  for (const int power : kOverrides) {
    if (prctl(PR_CAPBSET_READ, power, 0, 0, 0) != 1) continue;
    // Needs CAP_SETPCAP. An ordinary user without it has nothing to lose there: the bounding set
    // gives only root's programs their powers.
    if (prctl(PR_CAPBSET_DROP, power, 0, 0, 0) != 0 && rootAnywhere()) {
      return "cannot take the file permission override out of the bounding set: " + systemReason(errno);
    }
  }
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
  if (!readCapabilities(sets)) return "cannot read the process's capabilities: " + systemReason(errno);
  sets[0].effective &= ~kOverrideBits;
  sets[0].permitted &= ~kOverrideBits;
  sets[0].inheritable &= ~kOverrideBits;
  if (!writeCapabilities(sets)) return "cannot drop the file permission override: " + systemReason(errno);

  // What the system now says, not what was asked of it.
  __user_cap_data_struct now[_LINUX_CAPABILITY_U32S_3]{};
  if (!readCapabilities(now)) return "cannot read the process's capabilities: " + systemReason(errno);
  if (((now[0].effective | now[0].permitted) & kOverrideBits) != 0) {
    return "the file permission override is still held";
  }
  return {};
}
#else
std::string dropFilePermissionOverride() { return {}; }
#endif

void dropFilePermissionOverrideOrExit() {
  const std::string refused = dropFilePermissionOverride();
  if (refused.empty()) return;
  std::fprintf(stderr, "tests: %s; they run only with a player's file permissions\n", refused.c_str());
  std::exit(2);
}

}  // namespace fwx::test
