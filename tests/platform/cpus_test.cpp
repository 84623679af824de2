#include <gtest/gtest.h>

#include <sched.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/cpus.h"
#include "support/tempdir.h"

namespace {

// A control-group hierarchy as files under a folder of its own, the
// process's place in it, its affinity, and the count that follows.
struct CgroupCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files; // path under the root, content
    const char* selfCgroup;
    int affinity;
    int expected;
};

TEST(UsableCpus, AffinityAndTheControlGroupsQuota)
{
    const CgroupCase cases[] = {
        {"no quota anywhere", {}, "0::/user.slice/session-1.scope\n", 8, 8},
        {"v2 without a limit", {{"user.slice/cpu.max", "max 100000\n"}}, "0::/user.slice\n", 8, 8},
        {"v2 two processors' time", {{"app/cpu.max", "200000 100000\n"}}, "0::/app\n", 8, 2},
        {"v2 one and a half round up", {{"app/cpu.max", "150000 100000\n"}}, "0::/app\n", 8, 2},
        {"v2 under one processor", {{"app/cpu.max", "50000 100000\n"}}, "0::/app\n", 8, 1},
        {"v2 a group above is tighter",
         {{"outer/cpu.max", "100000 100000\n"}, {"outer/inner/cpu.max", "max 100000\n"}},
         "0::/outer/inner\n", 8, 1},
        {"v2 the smaller of group and parent",
         {{"outer/cpu.max", "400000 100000\n"}, {"outer/inner/cpu.max", "300000 100000\n"}},
         "0::/outer/inner\n", 8, 3},
        {"v2 the container's own root", {{"cpu.max", "200000 100000\n"}}, "0::/\n", 8, 2},
        {"v2 the affinity is tighter", {{"app/cpu.max", "600000 100000\n"}}, "0::/app\n", 2, 2},
        {"v2 a broken file sets no limit", {{"app/cpu.max", "lots 100000\n"}}, "0::/app\n", 4, 4},
        {"v2 a path that leaves the hierarchy", {{"cpu.max", "100000 100000\n"}}, "0::/../../etc\n", 4, 1},
        {"v1 without a limit",
         {{"cpu,cpuacct/docker/cpu.cfs_quota_us", "-1\n"}, {"cpu,cpuacct/docker/cpu.cfs_period_us", "100000\n"}},
         "12:cpu,cpuacct:/docker\n5:memory:/docker\n", 8, 8},
        {"v1 three processors' time",
         {{"cpu,cpuacct/docker/cpu.cfs_quota_us", "300000\n"}, {"cpu,cpuacct/docker/cpu.cfs_period_us", "100000\n"}},
         "12:cpu,cpuacct:/docker\n", 8, 3},
        {"v1 under the folder named cpu",
         {{"cpu/job/cpu.cfs_quota_us", "100000\n"}, {"cpu/job/cpu.cfs_period_us", "50000\n"}},
         "4:cpuacct,cpu:/job\n", 8, 2},
        {"v1 a quota without its period", {{"cpu/job/cpu.cfs_quota_us", "100000\n"}}, "4:cpu:/job\n", 6, 6},
        {"v1 the cpuset controller is not the cpu controller",
         {{"cpuset/job/cpu.cfs_quota_us", "100000\n"}, {"cpuset/job/cpu.cfs_period_us", "100000\n"}},
         "3:cpuset:/job\n", 6, 6},
        {"hybrid: v1 and v2 both count",
         {{"cpu/job/cpu.cfs_quota_us", "400000\n"}, {"cpu/job/cpu.cfs_period_us", "100000\n"},
          {"unified/cpu.max", "max 100000\n"}, {"job/cpu.max", "200000 100000\n"}},
         "4:cpu:/job\n0::/job\n", 8, 2},
        {"an empty affinity still gives one", {}, "", 0, 1},
    };
    for (const CgroupCase& c : cases) {
        hlxtest::TempDir root;
        for (const auto& [path, content] : c.files)
            root.write(path, content);
        EXPECT_EQ(usableCpuCount(c.affinity, root.path(), c.selfCgroup), c.expected) << c.what;
    }
}

// The process's own count: never more than its affinity mask allows.
TEST(UsableCpus, TheProcessesCountStaysWithinItsAffinity)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    ASSERT_EQ(::sched_getaffinity(0, sizeof set, &set), 0);
    EXPECT_GE(usableCpuCount(), 1);
    EXPECT_LE(usableCpuCount(), CPU_COUNT(&set));
}

} // namespace
