// The player group lists of the workbench (see groups.h).
#include "engines/scouting/groups.h"

#include <algorithm>
#include <cstdint>

#include "engines/rules/draft.h"
#include "engines/rules/poolplayers.h"
#include "engines/stats/atindex_lines.h"
#include "frame/errortrap.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/programarrays.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

StrArray<1> gGroupList{ArrayBounds{0, kGroupListMin - 1}};

namespace {

constexpr char kNameMark = static_cast<char>(185);

std::string markOf(int32_t seasonId) { return db2Get(seasonId, 6) > 1 ? std::string(1, kNameMark) : std::string(); }

int number(const std::string& text) { return static_cast<int>(valText(text)); }

bool passes(int pool, int filter) { return filter == 0 || pool == filter; }

// Builds one group; entries are written at the index given or appended.
class GroupBuilder {
public:
    GroupBuilder(const LeagueData& d, const GroupSelection& sel, std::vector<std::string>& out)
        : d_(d), sel_(sel), out_(out)
    {
    }

    int build()
    {
        const std::string& g = sel_.group;
        if (g == "R")
            roster(sel_.team, true);
        else if (g == "L")
            for (int t = 1; t <= d_.gNumTeams; ++t)
                roster(t, false);
        else if (g == "RD" || g == "SD")
            draftSearch();
        else if (g == "OTF")
            reserves();
        else if (g == "DC")
            draftCard();
        else if (g == "W")
            waivers(static_cast<int>(valText(fieldOfText(d_.gSimDate, 1, ':'))), "reg", true);
        else if (g == "WS")
            waivers(19, "", false);
        else
            era(number(g));
        return last_;
    }

private:
    void put(long index, std::string entry)
    {
        if (out_.size() <= static_cast<size_t>(index))
            out_.resize(static_cast<size_t>(index) + 1);
        out_[static_cast<size_t>(index)] = std::move(entry);
        last_ = std::max(last_, static_cast<int>(index));
    }
    void add(std::string entry) { put(last_ + 1, std::move(entry)); }

    // slot entries of team t: its batters, then its pitchers
    void roster(int t, bool withMarks)
    {
        const auto slot = [&](const std::string& name, int32_t no, int32_t id, int era, int pool,
                              const std::string& marks) {
            if (name == kOpenSlotName || !passes(pool, sel_.pool))
                return;
            const std::string dbName = db1Get(id, 1);
            std::string e = replaceAll(dbName, ",", "") + "," + zeroPadded(no, 5) + "," + zeroPadded(id, 6) + "," +
                            zeroPadded(era, 2) + "," + zeroPadded(pool, 2) + ",R," + dbName + markOf(id);
            if (withMarks)
                e += "," + marks;
            add(std::move(e));
        };
        for (int s = 0; s <= d_.brLimit; ++s)
            slot(d_.gBatterName.get(t, s), d_.gBatterNumber.get(t, s), d_.gBatterDbId.get(t, s),
                 d_.gBatterEra.get(t, s), d_.gBatterPool.get(t, s), d_.gBatterMark.get(t, s));
        for (int s = 0; s <= d_.prLimit; ++s)
            slot(d_.gPitcherName.get(t, s), d_.gPitcherNumber.get(t, s), d_.gPitcherDbId.get(t, s),
                 d_.gPitcherEra.get(t, s), d_.gPitcherPool.get(t, s), d_.gPitcherMark.get(t, s));
    }

    // the last draft search, line by line up to the first empty one
    void draftSearch()
    {
        const int p = sel_.pool;
        if (!((p >= 1 && p <= 4) || (p >= 6 && p <= 12)))
            return;
        for (long i = gDraftPlanList.lbound(); i <= gDraftPlanList.ubound(); ++i) {
            const std::string line = gDraftPlanList.get(i);
            if (line.empty())
                return; // the result is the line before it
            const int32_t id = number(fieldOfText(line, 7, ','));
            const std::string name = db1Get(id, 1);
            put(i, replaceAll(name, ",", "") + "," + fieldOfText(line, 3, ',') + "," + fieldOfText(line, 7, ',') + "," +
                       fieldOfText(line, 8, ',') + "," + fieldOfText(line, 9, ',') + "," + sel_.group + "," + name +
                       "," + fieldOfText(gDraftPoolList.value(i), 6, ',') + markOf(id));
        }
        // every line used: the result is one past the last line (an empty entry)
        if (last_ >= 0)
            ++last_;
    }

    // the owner's reserve entries: days left, name, era, pool, season id, player number, ...
    void reserves()
    {
        for (long i = d_.gOtfContract.lbound(); i <= d_.gOtfContract.ubound(); ++i) {
            const std::string line = fieldOfText(d_.gOtfContract.get(i), 1, '|');
            const int pool = number(fieldOfText(line, 4, ','));
            if (pool <= 0 || !passes(pool, sel_.pool))
                continue;
            const int32_t id = number(fieldOfText(line, 5, ','));
            add("x," + fieldOfText(line, 6, ',') + "," + fieldOfText(line, 5, ',') + "," + fieldOfText(line, 3, ',') +
                "," + fieldOfText(line, 4, ',') + ",OTF," + db1Get(id, 1) + markOf(id));
        }
    }

    // the draft card the owner edits, entries 1 to 32
    void draftCard()
    {
        for (int i = 1; i <= 32; ++i) {
            const std::string line = d_.gDraftCardPick.get(i);
            if (line.empty() || !passes(number(fieldOfText(line, 9, ',')), sel_.pool))
                continue;
            const int32_t id = number(fieldOfText(line, 7, ','));
            const std::string name = db1Get(id, 1);
            add(replaceAll(name, ",", "") + "," + fieldOfText(line, 3, ',') + "," + fieldOfText(line, 7, ',') + "," +
                fieldOfText(line, 8, ',') + "," + fieldOfText(line, 9, ',') + ",DC," + name + markOf(id));
        }
    }

    // the pool players on no roster: list "pool,value,B/T,era,name", data "season id,number"
    void waivers(int first, const std::string& kind, bool withMark)
    {
        const int n = poolPlayersFill(first, fieldOfText(d_.gSimDate, 2, ':'), kind);
        for (int i = 0; i <= n; ++i) {
            const std::string list = gWaiverList.get(i), data = gWaiverData.get(i);
            const int pool = number(fieldOfText(list, 1, ','));
            if (pool <= 0 || !passes(pool, sel_.pool))
                continue;
            const int32_t id = number(fieldOfText(data, 1, ','));
            add("1," + fieldOfText(data, 2, ',') + "," + fieldOfText(data, 1, ',') + "," + fieldOfText(list, 4, ',') +
                "," + fieldOfText(list, 1, ',') + "," + sel_.group + "," + db1Get(id, 1) +
                (withMark ? markOf(id) : std::string()));
        }
    }

    // every player of the index whose era is e, once per pool code of his line
    void era(int e)
    {
        for (long i = gAtIndexLines.lbound(); i <= gAtIndexLines.ubound(); ++i) {
            const std::string& line = gAtIndexLines.get(i);
            const std::vector<std::string> f = splitText(line, ',');
            if (f.size() < 8 || number(f[2]) != e)
                continue;
            std::string mark;
            bool marked = false;
            for (const std::string& code : splitText(f[7], ':')) {
                if (!passes(number(code), sel_.pool))
                    continue;
                if (!marked) {
                    mark = markOf(number(f[6]));
                    marked = true;
                }
                add(f[0] + f[1] + "," + f[5] + "," + f[6] + "," + f[2] + "," + code + "," + std::to_string(e) + "," +
                    f[0] + "," + f[1] + mark);
            }
        }
    }

    const LeagueData& d_;
    const GroupSelection& sel_;
    std::vector<std::string>& out_;
    int last_ = -1;
};

bool sortedGroup(const std::string& g) { return g != "RD" && g != "SD" && g != "OTF" && g != "W" && g != "WS"; }

} // namespace

int groupEntriesOf(const LeagueData& d, const GroupSelection& sel, std::vector<std::string>& entries)
{
    entries.clear();
    if (sel.team < 1 || sel.team > d.gNumTeams)
        return -1;
    const int last = GroupBuilder(d, sel, entries).build();
    if (sortedGroup(sel.group) && last > 0)
        std::sort(entries.begin(), entries.begin() + last + 1);
    return last;
}

int GroupFill(const LeagueData& d, const GroupSelection& sel)
{
    std::vector<std::string> entries;
    int last = -1;
    trapErrorsVoid("GroupFill", [&] { last = groupEntriesOf(d, sel, entries); }, "");
    if (last < 0)
        last = static_cast<int>(entries.size()) - 1; // an error: the entries made so far
    gGroupList.dim(ArrayBounds{0, std::max<long>(kGroupListMin, static_cast<long>(entries.size())) - 1});
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].empty())
            gGroupList.set(static_cast<long>(i), std::move(entries[i]));
    return last;
}
