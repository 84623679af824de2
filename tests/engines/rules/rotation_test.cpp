// The rotation planner's changes over a league made inline: moves within the
// rotation, the trash, inserts from the eligible list, the type and the depth,
// and which pitchers may start, as tables of cases (no window, no server).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engines/rules/rotation.h"
#include "leaguedata/leaguearrays.h"

namespace {

constexpr int kMe = 2;
const std::vector<int> kStart = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// The owner's rotation: slots 0..10 at positions 1..11 (or `positions`), of
// the given depth and the type that goes with it.
LeagueData rotationOf(int depth, const std::vector<int>& positions = kStart)
{
    LeagueData d;
    createLeagueArrays(d);
    d.gMyTeam = kMe;
    for (int i = 1; i <= kRotationPositions; ++i)
        d.gRotation.set(kMe, i, static_cast<int16_t>(positions[static_cast<size_t>(i - 1)]));
    d.gRotationSize.set(kMe, depth);
    d.gRotationMode.set(kMe, depth > 5 ? kRotationExtended : kRotationStandard);
    return d;
}

std::vector<int> positionsOf(const LeagueData& d)
{
    std::vector<int> out;
    for (int i = 1; i <= kRotationPositions; ++i)
        out.push_back(d.gRotation.get(kMe, i));
    return out;
}

std::vector<int> withAt(std::vector<int> p, int position, int slot)
{
    p[static_cast<size_t>(position - 1)] = slot;
    return p;
}

} // namespace

TEST(RotationRules, ChangesMoveTrashAndInsertPositions)
{
    constexpr int kNew = 14; // a pitcher slot from the eligible list
    struct Case {
        const char* name;
        int depth;
        std::vector<int> before;
        std::function<bool(LeagueData&)> change; // false: refused
        std::vector<int> after;
        int depthAfter;
        bool done;
    };
    const auto move = [](int p, int slot, int t) {
        return [=](LeagueData& d) {
            rotationMove(d, p, slot, t);
            return true;
        };
    };
    const auto trash = [](int p) {
        return [=](LeagueData& d) {
            rotationTrash(d, p);
            return true;
        };
    };
    const auto insert = [](int row) { return [=](LeagueData& d) { return rotationInsert(d, row, kNew); }; };
    const std::vector<Case> cases = {
        {"2 onto 5", 5, kStart, move(2, 1, 5), {0, 2, 3, 4, 1, 5, 6, 7, 8, 9, 10}, 5, true},
        {"5 back onto 2", 5, {0, 2, 3, 4, 1, 5, 6, 7, 8, 9, 10}, move(5, 1, 2), kStart, 5, true},
        {"onto itself", 5, kStart, move(3, 2, 3), kStart, 5, true},
        {"past eleven lands on eleven", 5, kStart, move(2, 1, 12), {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}, 5, true},
        {"from before one counts from one", 5, kStart, move(0, 0, 3), {1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10}, 5, true},
        {"the first into the trash", 5, kStart, trash(1), {1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10}, 4, true},
        {"the last into the trash", 5, kStart, trash(5), kStart, 4, true},
        {"the last man into the trash keeps one", 1, kStart, trash(1), kStart, 1, true},
        {"the eleventh into the trash", 11, kStart, trash(11), kStart, 10, true},
        {"onto row 1 replaces position 2", 5, kStart, insert(1), withAt(kStart, 2, kNew), 5, true},
        {"onto a row past eleven replaces eleven", 5, kStart, insert(20), withAt(kStart, 11, kNew), 5, true},
        {"below the rows of ten", 10, kStart, insert(-1), withAt(kStart, 11, kNew), 11, true},
        {"below the rows of three", 3, kStart, insert(-1), withAt(kStart, 4, kNew), 4, true},
        {"below the rows of eleven: full", 11, kStart, insert(-1), kStart, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeagueData d = rotationOf(c.depth, c.before);
        EXPECT_EQ(c.change(d), c.done);
        EXPECT_EQ(positionsOf(d), c.after);
        EXPECT_EQ(d.gRotationSize.get(kMe), c.depthAfter);
    }
}

TEST(RotationRules, TypeAndDepthHoldEachOther)
{
    struct Case {
        const char* name;
        int depth;
        std::function<void(LeagueData&)> change;
        int depthAfter, typeAfter;
    };
    const auto type = [](int mode) { return [=](LeagueData& d) { rotationSetType(d, mode); }; };
    const auto depth = [](int n) { return [=](LeagueData& d) { rotationSetDepth(d, n); }; };
    const std::vector<Case> cases = {
        {"depth 7 made Standard", 7, type(kRotationStandard), 5, kRotationStandard},
        {"depth 4 made Extended", 4, type(kRotationExtended), 6, kRotationExtended},
        {"Standard keeps a depth of 4", 4, type(kRotationStandard), 4, kRotationStandard},
        {"Extended keeps a depth of 9", 9, type(kRotationExtended), 9, kRotationExtended},
        {"another type keeps the depth", 8, type(2), 8, 2},
        {"depth from 6 to 5", 6, depth(5), 5, kRotationStandard},
        {"depth from 5 to 6", 5, depth(6), 6, kRotationExtended},
        {"depth from 5 to 3", 5, depth(3), 3, kRotationStandard},
        {"depth from 3 to 11", 3, depth(11), 11, kRotationExtended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeagueData d = rotationOf(c.depth);
        c.change(d);
        EXPECT_EQ(d.gRotationSize.get(kMe), c.depthAfter);
        EXPECT_EQ(d.gRotationMode.get(kMe), c.typeAfter);
        // positions past the depth keep their slots
        EXPECT_EQ(positionsOf(d), kStart);
    }
    for (int n = 1; n <= kRotationPositions; ++n)
        EXPECT_EQ(rotationTypeOf(n), n > 5 ? kRotationExtended : kRotationStandard) << n;
}

// Positions that come into use as the rotation grows (Extended, the slider):
// a position that repeats a pitcher above it takes the free starter with the
// most starts, so the first starter is never sent out again on the next day;
// one holding a pitcher of his own keeps him.
TEST(RotationRules, GrownPositionsTakeAStarterOfTheirOwn)
{
    // a five-man rotation of slots 0..4; the positions past it never set (slot 0)
    const std::vector<int> unset = {0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* name;
        std::vector<int> before;
        std::function<void(LeagueData&)> prepare;
        std::function<void(LeagueData&)> change;
        std::vector<int> after;
        bool distinct = true; // no pitcher twice among the positions in use
    };
    const auto type = [](int mode) { return [=](LeagueData& d) { rotationSetType(d, mode); }; };
    const auto depth = [](int n) { return [=](LeagueData& d) { rotationSetDepth(d, n); }; };
    const auto none = [](LeagueData&) {};
    const std::vector<Case> cases = {
        // free starters 5..9 with 2, 9, 4, 9, 1 starts: 6 (first of the most), then 8, 7, 5, 9
        {"Extended over a position never set", unset, none, type(kRotationExtended), {0, 1, 2, 3, 4, 6, 0, 0, 0, 0, 0}},
        {"the slider to nine", unset, none, depth(9), {0, 1, 2, 3, 4, 6, 8, 7, 5, 0, 0}},
        {"a position repeating the third starter", {0, 1, 2, 3, 4, 2, 0, 0, 0, 0, 0}, none, type(kRotationExtended),
         {0, 1, 2, 3, 4, 6, 0, 0, 0, 0, 0}},
        {"a position holding a starter of his own keeps him", {0, 1, 2, 3, 4, 9, 0, 0, 0, 0, 0}, none,
         type(kRotationExtended), {0, 1, 2, 3, 4, 9, 0, 0, 0, 0, 0}},
        {"a position holding a pitcher not cleared to start keeps him (the rule reports him)",
         {0, 1, 2, 3, 4, 6, 0, 0, 0, 0, 0}, [](LeagueData& d) { d.gRosterPitcherStartOk.set(6, 0); },
         type(kRotationExtended), {0, 1, 2, 3, 4, 6, 0, 0, 0, 0, 0}},
        {"a pitcher not cleared to start is passed over", unset,
         [](LeagueData& d) { d.gRosterPitcherStartOk.set(6, 0); }, type(kRotationExtended),
         {0, 1, 2, 3, 4, 8, 0, 0, 0, 0, 0}},
        {"the closer and the set-up man are passed over", unset,
         [](LeagueData& d) {
             d.gCloserSlot = 6;
             d.gSetUpSlot = 8;
         },
         type(kRotationExtended), {0, 1, 2, 3, 4, 7, 0, 0, 0, 0, 0}},
        {"an unsigned pitcher is passed over", unset, [](LeagueData& d) { d.gPitcherContract.set(kMe, 0, 6, 0); },
         type(kRotationExtended), {0, 1, 2, 3, 4, 8, 0, 0, 0, 0, 0}},
        {"no free starter left: the position stays", unset,
         [](LeagueData& d) {
             for (int s = 5; s <= 9; ++s)
                 d.gRosterPitcherActive.set(s, 0);
         },
         type(kRotationExtended), unset, false},
        {"shrinking touches nothing", unset, none, depth(4), unset},
    };
    const int starts[] = {30, 29, 28, 27, 26, 2, 9, 4, 9, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeagueData d = rotationOf(5, c.before);
        d.prLimit = kPitcherSlotBound;
        d.gTodayIndex = 100;
        d.gDayDate.set(d.gTodayIndex, "Jul 8");
        d.gCloserSlot = d.gSetUpSlot = d.gMopUpSlot = 18;
        for (int s = 0; s <= d.prLimit; ++s) {
            const bool onStaff = s < 10;
            d.gPitcherName.set(kMe, s, onStaff ? "Pitcher " + std::to_string(s) : std::string("OPEN"));
            d.gRosterPitcherActive.set(s, onStaff ? 1 : 0);
            d.gRosterPitcherStartOk.set(s, 1);
            d.gPitcherContract.set(kMe, 0, s, 1);
            d.gPitcherStats1.set(1, kMe, s, 28, static_cast<int16_t>(onStaff ? starts[s] : 0));
        }
        c.prepare(d);
        c.change(d);
        EXPECT_EQ(positionsOf(d), c.after);
        // no pitcher stands twice among the positions in use when a free starter was there to take
        const int used = d.gRotationSize.get(kMe);
        bool repeats = false;
        for (int i = 1; i <= used; ++i)
            for (int j = i + 1; j <= used; ++j)
                repeats = repeats || d.gRotation.get(kMe, i) == d.gRotation.get(kMe, j);
        EXPECT_EQ(repeats, !c.distinct);
    }
}

TEST(RotationRules, WhoMayStart)
{
    const std::string mark(1, kCareerMark);
    struct Case {
        const char* name;
        std::string pitcher;
        int active, startOk, pool;
        const char* date;
        int custom;
        bool eligible;
    };
    const std::vector<Case> cases = {
        {"an active starter", "Ray Holt", 1, 1, 1, "Jun 3", 0, true},
        {"a reliever in the season", "Ray Holt", 1, 1, 4, "Jun 3", 0, true},
        {"not on the active roster", "Ray Holt", 0, 1, 1, "Jun 3", 0, false},
        {"an open slot", "OPEN", 1, 1, 1, "Jun 3", 0, false},
        {"not cleared to start", "Ray Holt", 1, 0, 1, "Jun 3", 0, false},
        {"a starter in October", "Ray Holt", 1, 1, 2, "Oct 2", 0, true},
        {"a reliever in October", "Ray Holt", 1, 1, 3, "Oct 2", 0, false},
        {"a reliever with his career mark in October", "Ray Holt" + mark, 1, 1, 3, "Oct 2", 0, true},
        {"a reliever in October of a custom league", "Ray Holt", 1, 1, 3, "Oct 2", 1, true},
    };
    constexpr int kSlot = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeagueData d = rotationOf(5);
        d.gTodayIndex = 190;
        d.gDayDate.set(d.gTodayIndex, c.date);
        d.gCustomLeague = c.custom;
        d.gPitcherName.set(kMe, kSlot, c.pitcher);
        d.gPitcherPool.set(kMe, kSlot, c.pool);
        d.gRosterPitcherActive.set(kSlot, c.active);
        d.gRosterPitcherStartOk.set(kSlot, c.startOk);
        EXPECT_EQ(rotationEligible(d, kSlot), c.eligible);
    }
}
