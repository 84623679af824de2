// Draft picks, cards and results of a generated league.
#include "draftdata.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "datafolder.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/teamfilename.h"
#include "names.h"
#include "rng.h"

namespace datagen {

namespace {

const char* const kPoolCodes[] = {"", "SP", "SSP", "RP", "OEP", "PSC", "C", "1B", "2B", "3B", "SS", "OF", "OEB"};
const int kDraftPools[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};

std::string digits(long v, int width)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*ld", width, v);
    return buf;
}

std::string nameOf(const std::string& entry) { return entry.substr(0, entry.find(',')); }
std::string numberOf(const std::string& entry)
{
    const size_t a = entry.find(',');
    const size_t b = entry.find(',', a + 1);
    const size_t c = entry.find(',', b + 1);
    return entry.substr(b + 1, c - b - 1);
}

// A card of `entries` players drawn from the seed, bids on some.
LeagueData cardOf(uint64_t seed, int first, int entries)
{
    LeagueData card;
    Rng r(seed ^ 0xD4AF7C4DULL);
    for (int s = 1; s <= entries; ++s) {
        card.gDraftCardPick.set(s, draftCardEntry(seed, first + s));
        card.gDraftCardPickNo.set(s, r.chance(0.6) ? 5 * r.range(1, 30) : 0);
    }
    card.gDraftCardOption.set(1, std::to_string(50 * r.range(0, 6)));
    for (int p = 1; p <= 12; ++p)
        card.gDraftPoolLimit.set(p, p == 5 ? 0 : r.range(1, 4));
    return card;
}

} // namespace

void shapeDraftPicks(LeagueData& d, uint64_t seed)
{
    const int teams = d.gNumTeams;
    std::vector<int> order;
    for (int t = 1; t <= teams; ++t)
        order.push_back(t);
    // worst winning fraction first; the team number breaks ties
    std::stable_sort(order.begin(), order.end(), [&d](int a, int b) {
        auto frac = [&d](int t) {
            const double w = d.gTeamRecord.value(1, t, 1), l = d.gTeamRecord.value(1, t, 2);
            return w + l > 0 ? w / (w + l) : 0.5;
        };
        return frac(a) < frac(b);
    });
    for (size_t i = 0; i < order.size(); ++i)
        d.gTeamDraftSeed.set(order[i], std::to_string(i + 1));
    for (int dr = 1; dr <= 3; ++dr)
        for (int rd = 0; rd <= 4; ++rd)
            for (int t = 0; t <= 24; ++t) {
                d.gDraftPickTable.set(dr, rd, t, 1, rd >= 1 && t >= 1 && t <= teams ? t : 0);
                d.gDraftPickTable.set(dr, rd, t, 2, rd >= 1 && t >= 1 && t <= teams ? t : 0);
            }
    if (teams < 3)
        return;
    Rng r(seed ^ 0x7A11DECULL);
    const int me = d.gMyTeam >= 1 && d.gMyTeam <= teams ? d.gMyTeam : 1;
    const int partner = me % teams + 1;
    const int giver = partner % teams + 1 == me ? me % teams + 1 : partner % teams + 1;
    d.gDraftPickTable.set(1, 2, me, 2, partner);  // the owner's second-rounder went away
    d.gDraftPickTable.set(1, 1, giver, 2, me);    // and he got a first-rounder
    for (int k = 0; k < 6; ++k) {
        const int dr = r.range(1, 3), rd = r.range(1, 4), from = r.range(1, teams), to = r.range(1, teams);
        if (from != me && to != me && from != to && !(dr == 1 && rd <= 2))
            d.gDraftPickTable.set(dr, rd, from, 2, to);
    }
}

std::string draftCardEntry(uint64_t seed, int index)
{
    Rng r(seed * 7919 + static_cast<uint64_t>(index) * 104729 + 17);
    const int pool = kDraftPools[r.range(0, 10)];
    const std::string given = firstName(r), surname = lastName(r);
    std::string e = given + " " + surname + "," + digits(r.range(40, 180), 3) + "," + digits(20000 + index * 37 % 9000, 5) +
                    "," + digits(r.range(1921, 1990), 4) + "," + (r.chance(0.3) ? "L" : "R") + "," + kPoolCodes[pool] +
                    "," + digits(300000 + index * 53 % 60000, 6) + ",02," + digits(pool, 2) + ",REG1";
    if (pool == 12)
        e += ",1B:3B";
    return e;
}

std::string demoOwnerDraftCard(uint64_t seed)
{
    LeagueData card = cardOf(seed, 0, 12);
    for (int s = 1; s <= 12; ++s)
        card.gDraftCardPickNo.set(s, s <= 8 ? 60 - 5 * s : 0);
    // two contingencies: slot 5 on slot 2's player, slot 9 on slot 4's
    for (auto [s, other] : {std::pair{5, 2}, std::pair{9, 4}}) {
        const std::string o = card.gDraftCardPick.get(other);
        card.gDraftCardPick.set(s, card.gDraftCardPick.get(s) + ",^" + numberOf(o) + ":" + nameOf(o));
    }
    // slot 7 a career-mode player: the mark ends his name, and his number is
    // a player of every data folder (the card's "Val" is his career value)
    const std::string career = card.gDraftCardPick.get(7);
    const std::string number = numberOf(career);
    const long simId = 1 + (std::atol(number.c_str()) - 1) % kSharedPlayers;
    const size_t at = career.find("," + number + ",");
    card.gDraftCardPick.set(7, career.substr(0, career.find(',')) + std::string(1, kCareerMark) + "," +
                                   career.substr(career.find(',') + 1, at - career.find(',')) +
                                   digits(simId, 5) + career.substr(at + 1 + number.size()));
    card.gDraftCardOption.set(1, "150");
    card.gDraftCardExtraA.set(1, numberOf(draftCardEntry(seed, 40)));
    return draftCardBytes(card);
}

std::string wholeDraftResults(const LeagueData& d, uint64_t seed)
{
    std::string out;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        out += " " + std::to_string(t) + " \r\n";
        out += draftCardBytes(cardOf(seed + static_cast<uint64_t>(t), 100 * t, 3 + t % 5));
    }
    return out;
}

std::string draftResultText(const LeagueData& d, uint64_t seed, const std::string& title)
{
    std::vector<int> order;
    for (int t = 1; t <= d.gNumTeams; ++t)
        order.push_back(t);
    std::stable_sort(order.begin(), order.end(), [&d](int a, int b) {
        return std::atoi(d.gTeamDraftSeed.get(a).c_str()) < std::atoi(d.gTeamDraftSeed.get(b).c_str());
    });
    std::string out = title + "\r\n" + std::string(title.size(), '=') + "\r\n";
    int pick = 0;
    for (int rd = 1; rd <= 4; ++rd)
        for (size_t p = 0; p < order.size(); ++p) {
            ++pick;
            const int holder = d.gDraftPickTable.value(1, rd, order[p], 2) > 0 ? d.gDraftPickTable.value(1, rd, order[p], 2)
                                                                                : order[p];
            const std::string e = draftCardEntry(seed, 500 + pick);
            char line[160];
            std::snprintf(line, sizeof line, "Rd %d Pick %2zu (#%3d)  %-24s selects %s", rd, p + 1, pick,
                          d.gTeamName.get(holder).c_str(), nameOf(e).c_str());
            out += line;
            out += "\r\n";
        }
    return out + "\r\n";
}

bool writeDemoDraftFiles(const std::filesystem::path& leagueFolder, const LeagueData& d, uint64_t seed, bool writeCard,
                         std::string* error)
{
    namespace fs = std::filesystem;
    auto write = [&](const fs::path& file, const std::string& bytes) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.close();
        if (!out && error)
            *error = "cannot write " + file.string();
        return static_cast<bool>(out);
    };
    const std::string owner = d.gMyTeamName.empty() ? d.gTeamName.get(d.gMyTeam) : d.gMyTeamName;
    if (writeCard && !write(leagueFolder / (team8(owner) + ".dra"), demoOwnerDraftCard(seed)))
        return false;
    struct Earlier {
        const char* id; // season and day without the dot
        int season;
    };
    const Earlier earlier[] = {{"2024188", 2024}, {"202596", 2025}, {"20269", 2026}};
    for (const Earlier& e : earlier) {
        const std::string title = "Draft Results - " + std::to_string(e.season) + " Season";
        if (!write(leagueFolder / "Archive" / ("Draft_Result_" + std::string(e.id) + ".dra"),
                   draftResultText(d, seed + static_cast<uint64_t>(e.season), title)))
            return false;
    }
    return true;
}

} // namespace datagen
