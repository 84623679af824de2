#include "leaguedata/formats/leaguecluster.h"

#include <charconv>
#include <climits>

#include "platform/runtime_error.h"
#include "platform/textvalue.h"
#include "leaguedata/formats/leaguecluster_layout.h"

using namespace leaguecluster_detail;

namespace {

struct NoCheck {
    void operator()() const {}
};

} // namespace

long long leagueClusterTeamLines(long long brLimit, long long prLimit, long long rotationSize)
{
    return 4601 + 1017 * (brLimit + 1) + 855 * (prLimit + 1) + rotationSize;
}

long long leagueClusterLineCount(long long teams, long long brLimit, long long prLimit, long long rotationSum)
{
    return 270 + 24 * teams + teams * leagueClusterTeamLines(brLimit, prLimit, 0) + rotationSum;
}

// ---- Reading ---------------------------------------------------------------------

std::string_view LeagueClusterReader::next()
{
    if (pos_ >= bytes_.size())
        raiseError(kErrInputPastEnd);
    std::string_view ln = takeLine(bytes_, pos_);
    ++lines_;
    return ln;
}

template <class T>
T LeagueClusterReader::number()
{
    // Nearly every line is a whole number in plain print form: it is read
    // and its line ended in one pass, with the result plainWhole would give.
    // Any other line goes the general way below.
    {
        const char* p = bytes_.data() + pos_;
        const char* end = bytes_.data() + bytes_.size();
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        bool neg = false;
        if (p < end && *p == '-') {
            neg = true;
            ++p;
        }
        const char* first = p;
        long long v = 0;
        while (p < end && *p >= '0' && *p <= '9' && p - first < 9) {
            v = v * 10 + (*p - '0');
            ++p;
        }
        if (p != first && (p == end || *p == '\r' || *p == ' ' || *p == ',' || *p == '\t')) {
            while (p < end && *p != '\r')
                ++p;
            if (p < end) {
                ++p;
                if (p < end && *p == '\n')
                    ++p;
            }
            pos_ = static_cast<size_t>(p - bytes_.data());
            ++lines_;
            const long long w = neg ? -v : v;
            if constexpr (std::is_same_v<T, float>)
                return static_cast<float>(static_cast<double>(w));
            else if constexpr (std::is_same_v<T, int16_t>)
                return (w >= INT16_MIN && w <= INT16_MAX) ? static_cast<int16_t>(w) : toInt16(static_cast<double>(w));
            else
                return static_cast<int32_t>(w);
        }
    }
    std::string_view ln = next();
    long long w;
    if (plainWhole(ln, w)) {
        // at most nine digits: exact, and within 32 bits
        if constexpr (std::is_same_v<T, float>)
            return static_cast<float>(static_cast<double>(w));
        else if constexpr (std::is_same_v<T, int16_t>)
            return (w >= INT16_MIN && w <= INT16_MAX) ? static_cast<int16_t>(w) : toInt16(static_cast<double>(w));
        else
            return static_cast<int32_t>(w);
    }
    const double v = numberOfLine(ln);
    if constexpr (std::is_same_v<T, float>)
        return static_cast<float>(v);
    else if constexpr (std::is_same_v<T, int16_t>)
        return toInt16(v);
    else
        return toInt32(v);
}

void LeagueClusterReader::field(std::string& s) { s = fieldOfLine(next()); }

void LeagueClusterReader::line(std::string& s)
{
    std::string_view ln = next();
    s.assign(ln.data(), ln.size());
}

std::string LeagueClusterReader::readLine()
{
    std::string s;
    line(s);
    return s;
}

void LeagueClusterReader::readHeader(LeagueData& d) { clusterHeader(*this, d); }

void LeagueClusterReader::readLeague(LeagueData& d)
{
    clusterCounts(*this, d);
    // the counts must fit the league arrays before they drive a loop
    if (d.gNumTeams < 1 || d.gNumTeams > kMaxTeams || d.brLimit < 0 || d.brLimit > kBatterSlotBound ||
        d.prLimit < 0 || d.prLimit > kPitcherSlotBound)
        raiseError(kErrSubscript);
    clusterLeagueBlock(*this, d);
}

std::string LeagueClusterReader::readTeamBlock(LeagueData& d, long t)
{
    std::string password;
    clusterTeamBlock(*this, d, t, password, [&] {
        const int32_t r = d.gRotationSize.get(t);
        if (r < 0 || r > d.gRotation.ubound(2))
            raiseError(kErrSubscript);
    });
    return password;
}

// ---- Writing ---------------------------------------------------------------------

void LeagueClusterWriter::whole(long long v)
{
    char buf[32];
    char* p = buf;
    *p++ = v < 0 ? '-' : ' ';
    unsigned long long u = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    p = std::to_chars(p, buf + sizeof buf - 3, u).ptr;
    *p++ = ' ';
    *p++ = '\r';
    *p++ = '\n';
    out_.append(buf, static_cast<size_t>(p - buf));
}

void LeagueClusterWriter::num(float v)
{
    out_ += printFormSingle(v);
    out_ += "\r\n";
}

void LeagueClusterWriter::writeLine(std::string_view text)
{
    out_.append(text);
    out_ += "\r\n";
}

void LeagueClusterWriter::writeHeader(const LeagueData& d) { clusterHeader(*this, d); }

void LeagueClusterWriter::writeLeague(const LeagueData& d)
{
    clusterCounts(*this, d);
    clusterLeagueBlock(*this, d);
}

void LeagueClusterWriter::writeTeamBlock(const LeagueData& d, long t, const std::string& password)
{
    clusterTeamBlock(*this, d, t, password, NoCheck{});
}
