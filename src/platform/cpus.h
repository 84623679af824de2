#pragma once
// How many processors this process may use: the one count every pool of
// worker threads is sized from. Not the machine's processors: those of the
// process's affinity mask (taskset, a container's cpuset), fewer still when
// its control group's CPU quota allows less time than that (a container
// given two processors' time on a machine of eight).
#include <filesystem>
#include <string_view>

// The count for this process, at least 1. Worked out once, at the first
// call, from sched_getaffinity and the quota of the process's control group
// under /sys/fs/cgroup.
int usableCpuCount();

// The same from given parts: `affinity` processors in the affinity mask, the
// control-group hierarchy mounted at `cgroupRoot`, and `selfCgroup`, the
// text of /proc/self/cgroup that says where the process sits in it. The
// quota is the smallest of the process's group and every group above it:
// cgroup v2's "cpu.max" ("QUOTA PERIOD", or "max PERIOD" for none), or
// cgroup v1's "cpu.cfs_quota_us" (-1 for none) over "cpu.cfs_period_us" in
// the "cpu" controller's folder. A quota of 1.5 processors' time allows 2
// threads. A file that is missing or cannot be read sets no limit.
int usableCpuCount(int affinity, const std::filesystem::path& cgroupRoot, std::string_view selfCgroup);
