#include "engines/stats/anchors.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "frame/errortrap.h"
#include "frame/session.h"
#include "platform/paths.h"
#include "platform/strings.h"

GraphAnchorTable gGraphAnchors;

GraphAnchorTable::GraphAnchorTable() { clear(); }

void GraphAnchorTable::clear()
{
    cells_ = decltype(cells_)(static_cast<size_t>(kProfiles) * kEras * kPools * kMetrics * kPositions);
    rows_ = 0;
}

int GraphAnchorTable::metricsOf(int profile)
{
    static const int kCount[kProfiles] = {5, 6, 3, 4};
    return profile >= 0 && profile < kProfiles ? kCount[profile] : 0;
}

bool GraphAnchorTable::validKey(int profile, int era, int pool, int metric, int position)
{
    if (profile < 0 || profile >= kProfiles || era < 0 || era >= kEras || pool < 0 || pool >= kPools)
        return false;
    if (metric < 0 || metric >= metricsOf(profile))
        return false;
    if (profile == 2)
        return position >= 0 && position < kPositions;
    return position == 0;
}

size_t GraphAnchorTable::index(int profile, int era, int pool, int metric, int position) const
{
    return (((static_cast<size_t>(profile) * kEras + era) * kPools + pool) * kMetrics + metric) * kPositions + position;
}

GraphAnchor GraphAnchorTable::at(int profile, int era, int pool, int metric, int position) const
{
    if (!validKey(profile, era, pool, metric, position))
        return {};
    return cells_[index(profile, era, pool, metric, position)];
}

void GraphAnchorTable::put(int profile, int era, int pool, int metric, int position, const GraphAnchor& a)
{
    if (!validKey(profile, era, pool, metric, position))
        return;
    GraphAnchor& cell = cells_[index(profile, era, pool, metric, position)];
    if (!cell.present)
        ++rows_;
    cell = a;
    cell.present = true;
}

namespace {

bool wholeNumber(const std::string& s, long& out)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0')
        return false;
    out = v;
    return true;
}

bool realNumber(const std::string& s, double& out)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

} // namespace

int loadGraphAnchors(GraphAnchorTable& table, std::string_view bytes)
{
    table.clear();
    int stored = 0;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        std::string_view line = bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? bytes.size() : end + 1;

        std::vector<std::string> f;
        size_t s = 0;
        while (true) {
            size_t c = line.find(',', s);
            f.push_back(trimLine(line.substr(s, c == std::string_view::npos ? std::string_view::npos : c - s)));
            if (c == std::string_view::npos)
                break;
            s = c + 1;
        }
        if (f.size() != 8)
            continue; // the header reads as no numbers and falls out below too
        long key[5];
        bool ok = true;
        for (int i = 0; i < 5 && ok; ++i)
            ok = wholeNumber(f[i], key[i]);
        double mn = 0, mx = 0;
        long count = 0;
        ok = ok && realNumber(f[5], mn) && realNumber(f[6], mx) && wholeNumber(f[7], count) && count >= 0 &&
             count <= INT32_MAX;
        if (!ok || !GraphAnchorTable::validKey(int(key[0]), int(key[1]), int(key[2]), int(key[3]), int(key[4])))
            continue;
        table.put(int(key[0]), int(key[1]), int(key[2]), int(key[3]), int(key[4]),
                  GraphAnchor{static_cast<float>(mn), static_cast<float>(mx), static_cast<int32_t>(count), true});
        ++stored;
    }
    return stored;
}

GraphAnchor scopedAnchor(const GraphAnchorTable& table, int profile, int scope, int era, int pool, int metric,
                         int position)
{
    switch (scope) {
    case 0:
        return table.at(profile, 0, 0, metric, position);
    case 1:
        return table.at(profile, 0, pool, metric, position);
    default:
        return table.at(profile, era, pool, metric, position);
    }
}

int LoadAnchorsCSV()
{
    return trapErrors("LoadAnchorsCSV", 0, []() -> int {
        gGraphAnchors.clear();
        std::ifstream in(nativePath(dataFolderHere() + "dat\\graph_anchors.csv"), std::ios::binary);
        if (!in)
            return 0;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return loadGraphAnchors(gGraphAnchors, bytes) > 0 ? 1 : 0;
    });
}
