#include "platform/cpus.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The first line of a small file; false when it cannot be read.
bool firstLine(const fs::path& file, std::string& line)
{
    std::ifstream in(file);
    return static_cast<bool>(std::getline(in, line));
}

bool wholeNumber(std::string_view text, long long& value)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Processors' time a quota allows, rounded up; INT_MAX for none.
int quotaProcessors(long long quota, long long period)
{
    if (quota <= 0 || period <= 0)
        return INT_MAX;
    const long long n = (quota + period - 1) / period;
    return n >= INT_MAX ? INT_MAX : static_cast<int>(n);
}

// cgroup v2: "QUOTA PERIOD" or "max PERIOD".
int v2Limit(const fs::path& group)
{
    std::string line;
    if (!firstLine(group / "cpu.max", line))
        return INT_MAX;
    std::istringstream words(line);
    std::string quota, period;
    long long q = 0, p = 0;
    if (!(words >> quota >> period) || !wholeNumber(quota, q) || !wholeNumber(period, p))
        return INT_MAX;
    return quotaProcessors(q, p);
}

// cgroup v1: cpu.cfs_quota_us (-1 for none) over cpu.cfs_period_us.
int v1Limit(const fs::path& group)
{
    std::string quota, period;
    long long q = 0, p = 0;
    if (!firstLine(group / "cpu.cfs_quota_us", quota) || !firstLine(group / "cpu.cfs_period_us", period) ||
        !wholeNumber(quota, q) || !wholeNumber(period, p))
        return INT_MAX;
    return quotaProcessors(q, p);
}

// The smallest limit of the group at `path` under `folder` and of every
// group above it, up to `folder` itself.
template <class Limit> int smallestUpward(const fs::path& folder, std::string_view path, Limit limit)
{
    int smallest = limit(folder);
    fs::path group = folder;
    size_t at = 0;
    while (at < path.size()) {
        const size_t slash = std::min(path.find('/', at), path.size());
        const std::string_view name = path.substr(at, slash - at);
        at = slash + 1;
        if (name.empty() || name == "." || name == "..")
            continue; // the group's path never leaves the hierarchy
        group /= std::string(name);
        smallest = std::min(smallest, limit(group));
    }
    return smallest;
}

int affinityCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0)
            return n;
    }
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(std::min<long>(online, INT_MAX)) : 1;
}

} // namespace

int usableCpuCount(int affinity, const fs::path& cgroupRoot, std::string_view selfCgroup)
{
    int limit = INT_MAX;
    while (!selfCgroup.empty()) {
        const size_t end = std::min(selfCgroup.find('\n'), selfCgroup.size());
        const std::string_view line = selfCgroup.substr(0, end);
        selfCgroup.remove_prefix(std::min(end + 1, selfCgroup.size()));
        // "hierarchy:controllers:path"
        const size_t first = line.find(':');
        const size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
        if (second == std::string_view::npos)
            continue;
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        const std::string_view path = line.substr(second + 1);
        if (line.substr(0, first) == "0" && controllers.empty()) {
            limit = std::min(limit, smallestUpward(cgroupRoot, path, v2Limit));
            continue;
        }
        bool cpu = false;
        for (size_t at = 0; at <= controllers.size();) {
            const size_t comma = std::min(controllers.find(',', at), controllers.size());
            cpu = cpu || controllers.substr(at, comma - at) == "cpu";
            at = comma + 1;
        }
        if (!cpu)
            continue;
        // the controller's hierarchy is mounted under its controllers' names
        // ("cpu,cpuacct"), often with a link named "cpu" beside it
        const fs::path named = cgroupRoot / std::string(controllers);
        std::error_code ec;
        const fs::path folder = fs::is_directory(named, ec) ? named : cgroupRoot / "cpu";
        limit = std::min(limit, smallestUpward(folder, path, v1Limit));
    }
    return std::max(1, std::min(affinity, limit));
}

int usableCpuCount()
{
    static const int count = [] {
        std::ifstream in("/proc/self/cgroup");
        const std::string self((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return usableCpuCount(affinityCount(), "/sys/fs/cgroup", self);
    }();
    return count;
}
