#include "engines/rules/upcoming.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "frame/errortrap.h"
#include "frame/message.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

StrArray<1> gGameCheckList{20};
I32Array<1> gGameCheckHost{20};
StrArray<2> gRotationPreview{20, 2};

namespace {

constexpr int kDaysAhead = 15;
constexpr size_t kMostRows = 21;
constexpr int kLastCoveredRow = 14;

std::string hundredths(const std::string& text, const char* format)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, format, valText(text) / 100.0);
    return buf;
}

std::string record(const LeagueData& d, int team)
{
    return "(" + std::to_string(d.gTeamRecord.value(1, team, 1)) + "-" + std::to_string(d.gTeamRecord.value(1, team, 2)) +
           ")";
}

} // namespace

UpcomingGames upcomingGamesOf(const LeagueData& d)
{
    UpcomingGames out;
    const int me = d.gMyTeam;
    // no league loaded, or no team of the owner's in it: no games to list
    if (me < 1 || me > d.gNumTeams)
        return out;
    const int depth = d.gRotationSize.get(me);
    if (depth < 1)
        return out;
    int next = d.gRotationNext.get(me);
    if (next < 1 || next > depth)
        next = 1;
    for (int e = 0; e < kDaysAhead && out.rows.size() < kMostRows; ++e) {
        const int day = d.gTodayIndex + e;
        if (day < 1 || day > kScheduleDays)
            break;
        const std::string entry = d.gScheduleText.get(me, day);
        const std::string date = d.gDayDate.get(day);
        const std::string sides = fieldOfText(entry, 2, ',');
        const size_t at = sides.find('@');
        const int visitor = at == std::string::npos ? 0 : textToInt(sides.substr(0, at));
        const int home = at == std::string::npos ? 0 : textToInt(sides.substr(at + 1));
        if (at == std::string::npos || (visitor != me && home != me)) {
            out.rows.push_back(date + ",,No Game,,No Game,No Game,");
            out.hosts.push_back(-1);
            out.days.push_back(day);
            out.preview.push_back({});
            continue;
        }
        const int opponent = textToInt(fieldOfText(entry, 3, ','));
        if (opponent < 1 || opponent > d.gNumTeams || opponent == me || opponent != (visitor == me ? home : visitor)) {
            out.invalid.push_back("Invalid matchup in rotationNextTwelve(). Day=" + std::to_string(day) +
                                  ", Opponent=" + std::to_string(opponent) + ", Home=" + std::to_string(home));
            continue;
        }
        const bool doubleHeader = entry.find("(2)") != std::string::npos;
        const std::string park = d.gTeamPark.get(home);
        for (int g = 1; g <= (doubleHeader ? 2 : 1) && out.rows.size() < kMostRows; ++g) {
            const int slot = d.gRotation.get(me, next);
            char pos[16], fat[16];
            std::snprintf(pos, sizeof pos, "%3d", next);
            // the fatigue as the rotation list shows it ("9.5", no leading zero)
            std::snprintf(fat, sizeof fat, "%.1f", static_cast<double>(d.gPitcherFat.get(me, slot)));
            const std::string row = date + (doubleHeader ? " (" + std::to_string(g) + ")" : "") + "," + pos + "," +
                                    d.gPitcherName.get(me, slot) + "," + d.gPitcherThrows.get(me, slot) + "," +
                                    fieldOfText(park, 1, ',') + "|" + hundredths(fieldOfText(park, 10, ','), "%.2f") + "," +
                                    hundredths(fieldOfText(park, 8, ','), "%.2f") + "," + hundredths(fieldOfText(park, 9, ','), "%.2f") +
                                    "," + d.gTeamName.get(visitor) + "|" + record(d, visitor) + "|," +
                                    d.gTeamName.get(home) + "|" + record(d, home) + "|," + fat;
            const size_t r = out.rows.size();
            out.rows.push_back(row);
            out.hosts.push_back(home);
            out.days.push_back(day);
            out.preview.push_back({std::to_string(opponent), fieldOfText(park, 5, ','),
                                   fieldOfText(d.gScoutStarter.value(me, static_cast<long>(r) + 1), 3, ',')});
            next = next >= depth ? 1 : next + 1;
        }
    }
    return out;
}

int rotationNextTwelve()
{
    return trapErrors("rotationNextTwelve", 0, [] {
        const UpcomingGames u = upcomingGamesOf(gLeague);
        gGameCheckList.reset();
        gGameCheckHost.reset();
        gRotationPreview.reset();
        for (size_t r = 0; r < u.rows.size(); ++r) {
            const long i = static_cast<long>(r);
            gGameCheckList.set(i, u.rows[r]);
            gGameCheckHost.set(i, u.hosts[r]);
            for (long k = 0; k <= 2; ++k)
                gRotationPreview.set(i, k, u.preview[r][static_cast<size_t>(k)]);
        }
        for (const std::string& text : u.invalid)
            showMessage(text, 0);
        return static_cast<int>(u.rows.size());
    });
}

int diagGamesToCheckOf(const LeagueData& d, int mode)
{
    if (mode != 2)
        return 0;
    if (d.gCustomLeague == 1)
        return kLastCoveredRow;
    const std::string phase = d.gLeagueSetting.get(1);
    const size_t at = phase.find("dates=");
    if (at == std::string::npos)
        return 0;
    const int n = textToInt(phase.substr(at + 6));
    const UpcomingGames u = upcomingGamesOf(d);
    int last = 0;
    for (size_t r = 0; r < u.days.size() && static_cast<int>(r) <= kLastCoveredRow; ++r)
        if (u.days[r] < d.gTodayIndex + n)
            last = static_cast<int>(r);
    return last;
}

int diagGamesToCheck(int mode)
{
    return trapErrors("diagGamesToCheck", 0, [&] { return diagGamesToCheckOf(gLeague, mode); });
}

void scoutRotationOf(LeagueData& d)
{
    const int teams = std::min<int>(d.gNumTeams, static_cast<int>(d.gScoutStarter.ubound(1)));
    if (teams < 1)
        return;
    std::vector<int> next(static_cast<size_t>(teams) + 1, 1), depth(next), kind(next), entry(next);
    for (int t = 1; t <= teams; ++t) {
        next[static_cast<size_t>(t)] = d.gRotationNext.get(t);
        depth[static_cast<size_t>(t)] = d.gRotationSize.get(t);
        kind[static_cast<size_t>(t)] = d.gRotationMode.get(t);
        entry[static_cast<size_t>(t)] = 1;
    }
    // the starter at opp's next position, his status, and opp's rotation moved on
    const auto starter = [&](int opp) {
        int& at = next[static_cast<size_t>(opp)];
        const int size = depth[static_cast<size_t>(opp)];
        // a league that does not hold opp's rotation (a loaded league holds
        // the owner's alone) names no starter: who starts is not known
        if (size < 1)
            return std::string(",,Unknown");
        if (at < 1 || at > size)
            at = 1;
        const int slot = d.gRotation.get(opp, at);
        // a standard rotation (1) is likely; any other (2 unknown, 4 extended, or a
        // type this client does not know) is not
        std::string status = kind[static_cast<size_t>(opp)] == 1 ? "Likely" : "Unknown";
        if (fieldOfView(d.gTeamOwnership.get(opp), 2, '|').starts_with("League Owned"))
            status = "Scheduled";
        const bool known = slot >= 0 && slot <= d.prLimit;
        if (known && d.gPitcherCondition.get(opp, slot, 4, 0) > 0 && d.gPitcherCondition.get(opp, slot, 0, 0) < 1 &&
            static_cast<int>(d.gPitcherCondition.get(opp, slot, 1, 2) * 100.0f) < 100)
            status = "Injured";
        at = at >= size ? 1 : at + 1;
        // the name and the hand (none for a slot not known), the status
        std::string text;
        if (known) {
            const std::string& name = d.gPitcherName.get(opp, slot);
            const std::string& hand = d.gPitcherThrows.get(opp, slot);
            text.reserve(name.size() + hand.size() + status.size() + 2);
            text.append(name).append(1, ',').append(hand);
        } else {
            text.append(1, ',');
        }
        text.append(1, ',').append(status);
        return text;
    };
    const auto full = [&] { return std::all_of(entry.begin() + 1, entry.end(), [](int e) { return e > 15; }); };
    for (int day = std::max(1, d.gTodayIndex); day <= 211 && day <= kScheduleDays && !full(); ++day) {
        // (the day's date and schedule texts are read where they lie: the
        // loop writes only the expected starters)
        const std::string& date = d.gDayDate.get(day);
        for (int t = 1; t <= teams; ++t) {
            int& e = entry[static_cast<size_t>(t)];
            const std::string_view s = d.gScheduleText.get(t, day);
            const std::string_view sides = fieldOfView(s, 2, ',');
            const size_t at = sides.find('@');
            const int away = at == std::string_view::npos ? 0 : textToInt(sides.substr(0, at));
            const int home = at == std::string_view::npos ? 0 : textToInt(sides.substr(at + 1));
            const int opp = textToInt(fieldOfView(s, 3, ','));
            const bool game =
                at != std::string_view::npos && (away == t || home == t) && opp >= 1 && opp <= teams && opp != t;
            const bool doubleHeader = game && s.find("(2)") != std::string_view::npos;
            if (e > 15) {
                // t's table is full, but its games still move its opponents' rotations on
                if (game)
                    for (int g = doubleHeader ? 2 : 1; g > 0; --g)
                        starter(opp);
                continue;
            }
            if (!game) {
                d.gScoutStarter.set(t, e, date + ",No Game|");
                ++e;
                continue;
            }
            // the home team's number in two digits at least ("%02d")
            const std::string homeText =
                home >= 0 && home <= 9 ? std::string{'0', static_cast<char>('0' + home)} : std::to_string(home);
            const std::string& opponent = d.gTeamName.get(opp);
            const auto entryText = [&](std::string_view game) {
                const std::string who = starter(opp);
                std::string text;
                text.reserve(date.size() + game.size() + opponent.size() + who.size() + homeText.size() + 3);
                text.append(date).append(game).append(1, ',').append(opponent).append(1, ',');
                text.append(who).append(1, ',').append(homeText);
                return text;
            };
            d.gScoutStarter.set(t, e, entryText(doubleHeader ? "(1) " : ""));
            if (doubleHeader) {
                ++e;
                if (e <= 17)
                    d.gScoutStarter.set(t, e, entryText("(2) "));
            }
            ++e;
        }
    }
}

int scout_rotation()
{
    return trapErrors("scout_rotation", 0, [] {
        scoutRotationOf(gLeague);
        return 0;
    });
}
