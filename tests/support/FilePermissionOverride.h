#pragma once

#include <string>

namespace fwx::test {

// Takes away this process's powers to pass over file permissions (root's override of the
// read, write and search bits, and of the owner's sole right to change a file's permissions
// and times), for good: the programs it starts do not get them back either. Root is then held
// to the owner bits of the files it made like any player; every other power stays (the small
// disks of SmallDisk.h still mount). An empty answer when none of them is held any more; else
// what stands in the way. Nothing to do where there are no such powers (Windows).
// Called first thing, before any thread starts: each thread has sets of its own, and a new
// thread takes those of the thread that starts it.
std::string dropFilePermissionOverride();

// The same at a test program's start: when a power stays, says why on standard error and ends
// the program with status 2, since its permission cases would then pass for the wrong reason.
void dropFilePermissionOverrideOrExit();

}  // namespace fwx::test
