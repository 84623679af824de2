#include "leaguedata/teamnames.h"

#include <algorithm>

#include "frame/tables.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

StrArray<1> gTeamAbbr(ArrayBounds{1, 24});

namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isLetter(char c) { return isUpper(c) || isLower(c); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char toUpper(char c) { return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char toLower(char c) { return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }


std::string properCased(const std::string& word)
{
    std::string out = word;
    for (char& c : out)
        c = toLower(c);
    for (char& c : out)
        if (isLetter(c)) {
            c = toUpper(c);
            break;
        }
    return out;
}

std::string treatWord(const std::string& word)
{
    int letters = 0, upper = 0, lower = 0, capsAfterFirst = 0;
    bool firstUpper = false, twoCapsInRow = false, digit = false, prevUpper = false;
    for (char c : word) {
        if (isDigit(c))
            digit = true;
        if (!isLetter(c))
            continue;
        bool up = isUpper(c);
        if (letters == 0)
            firstUpper = up;
        else if (up)
            ++capsAfterFirst;
        if (up && prevUpper)
            twoCapsInRow = true;
        prevUpper = up;
        ++letters;
        up ? ++upper : ++lower;
    }
    if (letters == 0)
        return word;
    if (upper == letters) {
        if (word == "GOAT" || (!digit && letters <= 3))
            return word;
        return properCased(word);
    }
    if (lower == letters) {
        if (letters == 2 && !digit) {
            std::string out = word;
            for (char& c : out)
                c = toUpper(c);
            return out;
        }
        return properCased(word);
    }
    if (twoCapsInRow || (!firstUpper && capsAfterFirst > 1) || (firstUpper && capsAfterFirst > 2))
        return properCased(word);
    return word;
}

} // namespace

std::string teamAbbreviation(const std::string& name)
{
    std::string clean;
    for (char c : trimBlanks(name)) {
        c = toUpper(c);
        clean += (isUpper(c) || isDigit(c)) ? c : ' ';
    }
    std::string initials, joined, last;
    int counted = 0;
    for (const std::string& w : splitWords(clean, " ")) {
        if (!isUpper(w[0]))
            continue;
        initials += w[0];
        joined += w;
        last = w;
        ++counted;
    }
    std::string abbr;
    if (counted == 0) {
        abbr = "TEAM";
    } else if (counted == 1) {
        abbr = last.substr(0, 4);
    } else {
        size_t k = static_cast<size_t>(std::min(counted - 1, 3));
        abbr = initials.substr(0, k) + last.substr(0, 4 - k);
        if (abbr.size() < 4)
            abbr = (abbr + joined).substr(0, 4);
    }
    return abbr.substr(0, 4);
}

std::vector<std::string> teamAbbreviations(const std::vector<std::string>& names)
{
    std::vector<std::string> abbr;
    for (const std::string& n : names)
        abbr.push_back(teamAbbreviation(n));
    auto heldEarlier = [&abbr](size_t i, const std::string& candidate) {
        for (size_t j = 0; j < i; ++j)
            if (abbr[j] == candidate)
                return true;
        return false;
    };
    for (size_t i = 1; i < abbr.size(); ++i) {
        if (!heldEarlier(i, abbr[i]))
            continue;
        const std::string three = abbr[i].substr(0, 3);
        const std::string two = abbr[i].substr(0, 2);
        std::string chosen;
        for (int n = 2; n <= 9 && chosen.empty(); ++n)
            if (!heldEarlier(i, three + std::to_string(n)))
                chosen = three + std::to_string(n);
        for (int n = 10; chosen.empty(); ++n) {
            if (!heldEarlier(i, two + std::to_string(n)))
                chosen = two + std::to_string(n);
            else if (!heldEarlier(i, three + std::to_string(n)))
                chosen = three + std::to_string(n);
        }
        abbr[i] = chosen;
    }
    return abbr;
}

void teamAbbreviationsBuild(const StrArray<1>& teamName, int32_t numTeams)
{
    std::vector<std::string> names;
    for (int32_t t = 1; t <= numTeams; ++t)
        names.push_back(teamName.get(t));
    std::vector<std::string> abbr = teamAbbreviations(names);
    gTeamAbbr.dim(ArrayBounds{1, std::max<long>(numTeams, 1)});
    for (int32_t t = 1; t <= numTeams; ++t)
        gTeamAbbr.set(t, abbr[static_cast<size_t>(t - 1)]);
}

std::string teamInitials(const std::string& name)
{
    std::string n = trimBlanks(name);
    if (valText(n.substr(0, 4)) > 0)
        n = trimBlanks(n.size() > 5 ? n.substr(5) : std::string());
    for (char& c : n)
        if (c == '-' || c == '_' || c == '.' || c == ',')
            c = ' ';
    std::string out;
    for (const std::string& w : splitWords(n, " ")) {
        std::string up;
        for (char c : w)
            up += toUpper(c);
        if (up == "THE" || up == "OF" || up == "AND" || up == "A" || up == "AN")
            continue;
        out += toUpper(w[0]);
    }
    if (out.empty())
        return "?";
    return out.substr(0, 3);
}

std::string teamNameProperCase(const std::string& name)
{
    std::string out;
    for (const std::string& w : splitWords(trimBlanks(name), " ")) {
        if (!out.empty())
            out += ' ';
        out += treatWord(w);
    }
    return out;
}

std::string slotPositionLabel(int kind, int team, int slot, const LeagueData& league, const SlotLabelReaders& readers)
{
    if (kind != 1 && kind != 2)
        return "";
    const bool pitcher = kind == 1;
    const int pool = pitcher ? league.gPitcherPool.value(team, slot) : league.gBatterPool.value(team, slot);
    if (league.gCustomLeague != 1)
        return gPoolCode.value(pool);
    const std::string name = pitcher ? league.gPitcherName.value(team, slot) : league.gBatterName.value(team, slot);
    const bool careerPlayer = hasCareerMark(name);
    if (!pitcher) {
        const int position = careerPlayer
                                 ? (readers.career ? readers.career(league.gBatterNumber.value(team, slot), 15, 2) : 0)
                                 : (readers.record ? readers.record(league.gBatterDbId.value(team, slot), 15) : 0);
        return position < 2 || position > 13 ? "UT" : gPosCode.value(position);
    }
    if (careerPlayer)
        return pool >= 1 && pool <= 4 ? gPoolCode.value(pool) : "P";
    const int recordPool = readers.record ? readers.record(league.gPitcherDbId.value(team, slot), 508) : 0;
    // a record that cannot be read (-1) keeps the pitcher's "P"
    return recordPool > 3 || recordPool < 0 ? "P" : gPoolCode.value(recordPool);
}

std::string slotPositionLabel(int kind, int team, int slot)
{
    static const SlotLabelReaders kDatabases{[](int32_t id, int32_t stat) { return db2Get(id, stat); },
                                             [](int32_t no, int32_t stat, int valueNo) { return careerGet(no, stat, valueNo); }};
    return slotPositionLabel(kind, team, slot, gLeague, kDatabases);
}

std::string teamLogoFileName(const std::string& teamName)
{
    std::string out;
    for (char c : trimBlanks(teamName)) {
        if (c == ' ')
            out.push_back('-');
        else if (std::string("`'^%$#@!*<>+=_").find(c) == std::string::npos)
            out.push_back(c);
    }
    return out + ".png";
}
