// The models of the manager-controls tabs (rotation, pitching roster, batting
// and defense, reserve roster, contracts, waiver wire, draft planner), over
// small leagues made inline.
#include <gtest/gtest.h>

#include "engines/rules/layerfill.h"
#include "frame/tables.h"
#include "kit/msgbox.h"
#include "engines/rules/upcoming.h"
#include "frame/startup.h"
#include "leaguedata/leaguearrays.h"
#include "platform/registry.h"
#include "support/tempdir.h"

namespace {

using F = TabField;

// Where a failing key is: its field, index and column.
std::string keyName(const TabKey& k)
{
    return std::to_string(static_cast<int>(k.field)) + "/" + std::to_string(k.index) + "/" + std::to_string(k.column);
}

struct SmallLeague {
    LeagueData d;
    SmallLeague()
    {
        createLeagueArrays(d);
        programTablesFill();
        d.gNumTeams = 2;
        d.gMyTeam = 1;
        d.brLimit = 3;
        d.prLimit = 2;
        d.gDraftEra = "Standard";
        const char* batters[] = {"Al Ames", "OPEN", "Bo Bell", "Cy Cole"};
        const char* pitchers[] = {"OPEN", "Di Dunn", "Ed Egan"};
        for (int s = 0; s <= 3; ++s)
            d.gBatterName.set(1, s, batters[s]);
        for (int s = 0; s <= 2; ++s)
            d.gPitcherName.set(1, s, pitchers[s]);
    }
};

} // namespace

TEST(LayerModels, ContractsTabListsPlayersNoticesAndCommitments)
{
    SmallLeague l;
    l.d.gLeagueSetting.set(1, "now,Oct 2,10:00:00,transactions=3");
    // contract type 4 carries the value as it is: 1200 + 35 units; an unsigned draftee (type 10) does not count
    l.d.gBatterContract.set(1, 0, 0, 2);
    l.d.gBatterContract.set(1, 2, 0, 4);
    l.d.gBatterSalaryBase.set(1, 0, 1200.4f);
    l.d.gPitcherContract.set(1, 0, 1, 1);
    l.d.gPitcherContract.set(1, 2, 1, 4);
    l.d.gPitcherSalaryBase.set(1, 1, 35);
    l.d.gBatterContract.set(1, 0, 2, 1);
    l.d.gBatterContract.set(1, 2, 2, 10);
    l.d.gBatterSalaryBase.set(1, 2, 500);
    l.d.gRandomizeRequests = "2|Bo Bell|1";

    const LayerModel m = layer6ModelOf(l.d, 1, 0);
    ASSERT_NE(findCombo(m, F::ContractBatters), nullptr);
    EXPECT_EQ(findCombo(m, F::ContractBatters)->items, (std::vector<std::string>{"Al Ames", "Bo Bell", "Cy Cole"}));
    EXPECT_EQ(findCombo(m, F::ContractBatters)->selected, 1);
    EXPECT_EQ(findCombo(m, F::ContractPitchers)->items, (std::vector<std::string>{"Di Dunn", "Ed Egan"}));
    ASSERT_NE(findText(m, F::ContractNotices), nullptr);
    EXPECT_EQ(findText(m, F::ContractNotices)->text,
              "Notifications:\r\n\r\nRandomize request for Bo Bell awaits action.\r\nContracts must be signed now or "
              "you may lose unsigned players! You may also waive/drop eligible players.\r\n\r\nYour current salary "
              "commitments (excluding unsigned computer draftees) for this season are running at the rate of 1,235 "
              "units.");
    EXPECT_EQ(findText(m, F::ContractAbbreviations)->text.substr(0, 41), "Abbreviations:\r\n\r\n  C   - Contract Type\r\n");
}

TEST(LayerModels, BattingTabSlidersFollowTheStrategyTexts)
{
    SmallLeague l;
    l.d.gConcedeTieInning = 13;
    l.d.gPitchSetting2 = 2;
    const char* strategy[9] = {"3.6", "2", "9", "18", "1.4", "5", "7.5", "4", "6"};
    for (int i = 0; i < 9; ++i)
        l.d.gStrategyText.set(i, strategy[i]);
    const LayerModel m = layer3ModelOf(l.d);
    struct Want {
        TabKey key;
        int min, max, value;
    };
    const Want want[] = {{F::ConcedeTie, 11, 24, 13},    {{F::Strategy, 0}, 1, 18, 4}, {{F::Strategy, 1}, 1, 9, 2},
                         {{F::Strategy, 2}, 1, 9, 9},    {{F::Strategy, 3}, 1, 18, 18}, {{F::Strategy, 4}, 1, 9, 1},
                         {{F::Strategy, 5}, 1, 9, 5},    {{F::Strategy, 6}, 1, 18, 8}, {{F::Strategy, 7}, 1, 9, 4},
                         {{F::Strategy, 8}, 1, 9, 6}};
    for (const Want& w : want) {
        SCOPED_TRACE(keyName(w.key));
        const TabSlider* s = findSlider(m, w.key);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->min, w.min);
        EXPECT_EQ(s->max, w.max);
        EXPECT_EQ(s->value, w.value);
    }
    EXPECT_EQ(findCombo(m, F::SacBunt)->selected, 2);
    EXPECT_EQ(findText(m, F::HittingRosterSize)->text, "Active Roster Size: 0");
}

TEST(LayerModels, DraftTabDetailsUnitsAndAutomaticLimits)
{
    SmallLeague l;
    l.d.gLeagueSetting.set(1, "now,Oct 2,10:00:00,dates=3");
    l.d.gLeagueSetting.set(2, "next,Oct 20,18:30:00,draft=2.4");
    l.d.gTeamDraftSeed.set(1, "2");
    l.d.gSuppAccount = 7.6f;
    l.d.gDraftCardOption.set(1, "4");
    for (int p = 1; p <= 12; ++p)
        l.d.gDraftPoolLimit.set(p, 3);
    l.d.gDraftPoolLimit.set(6, 0);
    l.d.gDraftCardPick.set(3, "John Smith,050,10006,1990,R,C,000506,05,06,STD1");
    l.d.gCareerMode = 1;

    const LayerModel m = layer8ModelOf(l.d, "1", false, false);
    EXPECT_EQ(m.draftLimitsAuto, 2);
    EXPECT_TRUE(findCheck(m, F::DraftAutoLimits)->on);
    EXPECT_TRUE(findCheck(m, F::DraftRegular)->on);
    EXPECT_EQ(findText(m, F::DraftInformation)->text, "Next Draft Date: Oct 20 @ 18:30 (Pacific Time)\r\nNext Draft Event: Iteration 2 "
                                       "of 3\r\nDraft Depth: 4 Rounds\r\nDrafting Method: Bid with Seed Order as "
                                       "Tiebreaker\r\nPlayer Selection: By Traditional HLX Eras\r\nSupplemental Pools: "
                                       "Not Using");
    EXPECT_FALSE(findEnabled(m, F::DraftSupplemental)->on);
    EXPECT_FALSE(findEnabled(m, F::DraftUnits)->on);
    EXPECT_FALSE(findEnabled(m, F::DraftPoolChoice)->on);
    EXPECT_EQ(findCombo(m, F::DraftUnits)->items, (std::vector<std::string>{"0", "2", "4", "6", "8"}));
    EXPECT_EQ(findCombo(m, F::DraftUnits)->selected, 2);
    // iteration 2 sets the catcher limit to his count on the card
    EXPECT_EQ(findText(m, F::DraftTips)->text,
              "Pool limit(s) altered automatically.  Uncheck automation box if you need to set your limits lower!\r\n");
    EXPECT_EQ(l.d.gDraftPoolLimit.get(6), 1);
    EXPECT_EQ(findSlider(m, {F::DraftLimit, 6})->value, 1);
    EXPECT_EQ(findText(m, {F::DraftLimitLabel, 6})->text, "C - 1");
    EXPECT_EQ(findText(m, {F::DraftLimitLabel, 1})->text, "SP - 3");
    EXPECT_EQ(findSlider(m, {F::DraftLimit, 12})->max, 6);

    SmallLeague quiet;
    const LayerModel none = layer8ModelOf(quiet.d, "0", true, false);
    EXPECT_EQ(none.draftLimitsAuto, 1);
    EXPECT_FALSE(findCheck(none, F::DraftAutoLimits)->on);
    EXPECT_EQ(findCheck(none, F::DraftRegular), nullptr);
    EXPECT_EQ(findText(none, F::DraftInformation)->text.substr(0, 40), "Details for the next draft will appear h");
    EXPECT_EQ(findCombo(none, F::DraftUnits)->items, (std::vector<std::string>{"0"}));
    EXPECT_EQ(findEnabled(none, F::DraftPoolChoice), nullptr);
}

TEST(LayerModels, RotationTabRadiosAndPostseasonNotices)
{
    const std::string help = "To insert a pitcher into your rotation, drag an eligible pitcher leftward to the "
                             "Starting Rotation list. To delete from rotation, drag a pitcher into the trash bin. To "
                             "change rotation order, drag items upward or downward.\r\n\r\n";
    const std::string warning = "WARNING!  RP and OEP are ineligible for post-season rotations unless they are in "
                                "CAR mode!";
    const std::string note = "NOTE: Unless in CAR mode, RP and OEP become ineligible to start in the post-season.";
    struct Case {
        const char* date;
        int custom;
        int mode;
        std::string text;
        int standard; // 1 checked, 0 unchecked, -1 left alone
    };
    const Case cases[] = {
        {"Oct 3", 0, 1, help + warning + "Mop-Up Man not allowed in Rotation.", 1},
        {"Sep 3", 0, 4, help + note + "Mop-Up Man not allowed in Rotation.", 0},
        {"Oct 30 - Oct 31", 0, 2, help + "Mop-Up Man not allowed in Rotation.", -1},
        {"Oct 3", 1, 1, help + "Mop-Up Man not allowed in Rotation.", 1},
    };
    for (const Case& c : cases) {
        SmallLeague l;
        l.d.gTodayIndex = 5;
        l.d.gDayDate.set(5, c.date);
        l.d.gCustomLeague = c.custom;
        l.d.gRotationMode.set(1, c.mode);
        l.d.gRotationSize.set(1, 5);
        const LayerModel m = layer1ModelOf(l.d, "Mop-Up Man not allowed in Rotation.|FAIL");
        EXPECT_EQ(findText(m, F::RotationMessage)->text, c.text) << c.date;
        EXPECT_EQ(findSlider(m, F::RotationDepth)->value, 5);
        if (c.standard < 0) {
            EXPECT_EQ(findCheck(m, F::RotationStandard), nullptr);
            EXPECT_EQ(findCheck(m, F::RotationExtended), nullptr);
        } else {
            EXPECT_EQ(findCheck(m, F::RotationStandard)->on, c.standard == 1) << c.date;
            EXPECT_EQ(findCheck(m, F::RotationExtended)->on, c.standard == 0) << c.date;
        }
    }
}

TEST(LayerModels, PitchingTabRolesAndBullpenSettings)
{
    SmallLeague l;
    l.d.gSetUpSlot = 1;
    l.d.gCloserSlot = 18;
    l.d.gMopUpSlot = 2;
    l.d.gPitchTendency1 = 7;
    const std::pair<int, int> settings[] = {{3, 1}, {4, 3}, {5, 4}, {6, 450}, {7, 0}, {8, 1},
                                            {9, -1}, {10, 6}, {11, 9}, {12, 18}, {13, 2}, {14, 1}, {15, 1}};
    for (const auto& [i, v] : settings)
        l.d.gBullpenSetting.set(i, v);
    const LayerModel m = layer2ModelOf(l.d);
    EXPECT_EQ(findText(m, {F::RoleTitle, PitcherRole::SetUp})->text, "Di Dunn (SU)");
    EXPECT_EQ(findText(m, {F::RoleTitle, PitcherRole::Closer})->text, "Closer (Sim Controlled)");
    EXPECT_EQ(findText(m, {F::RoleTitle, PitcherRole::MopUp})->text, "Ed Egan (MU)");
    // a role's panel is the pitcher's to set, or the sim's
    for (const auto& [role, on] : {std::pair{PitcherRole::SetUp, true}, std::pair{PitcherRole::Closer, false},
                                   std::pair{PitcherRole::MopUp, true}}) {
        const TabFlag* panel = findEnabled(m, {F::RolePanel, role});
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->on, on);
    }
    struct Want {
        TabField field;
        size_t items;
        int selected;
        const char* shown;
    };
    const Want want[] = {{F::SetUpInning, 3, 2, "2 Innings before Closer"},
                         {F::SetUpBumps, 5, 1, "At least 1 Earned Run"},
                         {F::CloserEntry, 10, 9, "9 Outs Remaining"},
                         {F::CloserBatters, 19, 18, "18"},
                         {F::CloserNonSave, 7, 3, "Yes, if winning by 6 runs or less"},
                         {F::CloserTied, 4, 0, "No, pitches only with a lead"},
                         {F::MopUpInning, 6, 2, "4th"},
                         {F::MopUpRuns, 8, 3, "5 runs"},
                         {F::MopUpIgnore, 20, 10, ".450 winning percentage"}};
    for (const Want& w : want) {
        SCOPED_TRACE(keyName(w.field));
        const TabCombo* c = findCombo(m, w.field);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->items.size(), w.items);
        ASSERT_GE(c->selected, 0);
        ASSERT_LT(static_cast<size_t>(c->selected), c->items.size());
        EXPECT_EQ(c->items[static_cast<size_t>(c->selected)], w.shown);
    }
    EXPECT_EQ(findSlider(m, F::WalkTendency)->value, 7);
    EXPECT_TRUE(findCheck(m, F::TenthInning)->on);
    EXPECT_TRUE(findCheck(m, F::CloserExtra)->on);
    EXPECT_FALSE(findCheck(m, F::MopUpExtra)->on);
    EXPECT_EQ(findCombo(m, F::CloserEntry)->items[1], "1 Out Remaining");
}

TEST(LayerModels, WaiverTabStateLabelPictureAndButtons)
{
    struct Case {
        const char* info13;
        const char* queue;
        const char* date;
        int career;
        const char* reserve;
        const char* dayText; // gDayDate(day 4 + 25)
        int openingIndex;    // gLeagueStructure(6, 3)
        std::string label;
        std::string picture;
        bool view;
    };
    const Case cases[] = {
        {"x:Y", "AZ", "Jul 4", 0, "", "", 0, "Dormant - outdated results are loaded", "skn\\unavailable.png", true},
        {"x:Y", "", "Aug 2", 0, "", "", 0, "OPEN - Closes on this Sim Date: Aug 31", "skn\\open.png", true},
        {"x:Y", "", "May 2", 0, "", "", 0, "OPEN", "skn\\open.png", true},
        {"x:N", "", "Apr 2", 0, "", "May 1", 40, "CLOSED - Opens on this Sim Date: May 1", "skn\\closed.png", false},
        {"x:N", "", "Apr 2", 0, "", "", 40, "CLOSED - Opens on this Sim Date: ", "skn\\closed.png", false},
        {"x:N", "", "Apr 2", 0, "", "May 1", 3, "CLOSED - Opens on this Sim Date: ", "skn\\closed.png", false},
        {"x:N", "", "Sep 9", 0, "", "", 0, "CLOSED until next season", "skn\\closed.png", false},
        {"x:N", "", "Jun 9", 0, "", "", 0, "CLOSED", "skn\\closed.png", false},
        {"x:N", "", "Apr 2", 1, "Off", "", 0, "CLOSED - Custom Sim League", "skn\\unavailable.png", false},
        {"x:N", "", "Apr 2", 1, "On", "", 0, "OPEN - Custom Sim League with Reserve Roster", "skn\\open.png", false},
    };
    for (const Case& c : cases) {
        SmallLeague l;
        l.d.gLeagueInfo.set(13, c.info13);
        l.d.gTodayIndex = 10;
        l.d.gDayDate.set(10, c.date);
        l.d.gSimDate = "10:2:4";
        l.d.gDayDate.set(29, c.dayText);
        l.d.gLeagueStructure.set(6, 3, c.openingIndex);
        l.d.gCareerMode = c.career;
        l.d.gReserveRoster = c.reserve;
        l.d.gExtraPlayerAccess = "Y";
        l.d.gSpecialRights = "a,b,c,d,e,f,3";
        const LayerModel m = layer7ModelOf(l.d, c.queue, "|PASS");
        EXPECT_EQ(findText(m, F::WaiverState)->text, c.label) << c.date << " " << c.info13;
        ASSERT_EQ(m.pictures.size(), 1u);
        EXPECT_EQ(findPicture(m, F::WaiverPicture)->text, c.picture) << c.label;
        EXPECT_EQ(findEnabled(m, F::WaiverViewPlayers)->on, c.view) << c.label;
        EXPECT_EQ(findEnabled(m, F::WaiverSpecialAccess)->on, c.view) << c.label;
    }

    SmallLeague l;
    l.d.gLeagueInfo.set(13, "x:Y");
    l.d.gExtraPlayerAccess = "N";
    l.d.gWaiverMaxByPool.set(10, 2);
    l.d.gWaiverSelection.set(1, "claim");
    const LayerModel m =
        layer7ModelOf(l.d, "", "You have not specified maximum acquisitions for SP.\r\n|FAIL");
    EXPECT_FALSE(findEnabled(m, F::WaiverSpecialAccess)->on);
    EXPECT_EQ(findText(m, F::WaiverHelp)->text,
              "You have not specified maximum acquisitions for SP.\r\n\r\nDrag players up/down to prioritize selections.");
    EXPECT_EQ(findSlider(m, {F::WaiverMaximum, 10})->value, 2);
    EXPECT_EQ(findSlider(m, {F::WaiverMaximum, 10})->max, 3);
    l.d.gWaiverSelection.set(1, "");
    l.d.gCareerMode = 1;
    EXPECT_EQ(findText(layer7ModelOf(l.d, "", "|PASS"), F::WaiverHelp)->text.substr(0, 40), "The waiver wire consists of a player set");
}

TEST(LayerModels, ReserveTabNamesAndSigningButtons)
{
    struct Case {
        const char* what;
        const char* reserve;
        const char* tail;  // after "|": insists ^ costs ^ message
        const char* offer; // gOtfOffer(2)
        const char* date;
        bool makeOffer, shortTerm, longTerm;
    };
    const Case cases[] = {
        {"short and long offered", "On", "0^50^0^0^0^0^0^Fine", "0,0", "May 2", false, true, true},
        {"insists on long term", "On", "1^0^0^0^0^0^0^Long only", "0,0", "May 2", true, false, false},
        {"September", "On", "0^50^0^0^0^0^0^Fine", "0,0", "Sep 2", false, true, false},
    };
    for (const Case& c : cases) {
        SmallLeague l;
        l.d.gReserveRoster = c.reserve;
        l.d.gLeagueSetting.set(1, "3,2027-05-02,07:00,dates=40");
        l.d.gTodayIndex = 20;
        l.d.gDayDate.set(20, c.date);
        l.d.gOtfContract.set(1, "0,Gone Man,7,3,5000,6000,400|0^0^0^0^0^0^0^");
        l.d.gOtfContract.set(2, std::string("12,Abe Lincoln,7,3,5001,6001,480|") + c.tail);
        l.d.gOtfContract.set(5, "3,Cal Hubb,7,1,5002,6002,100|0^0^0^0^0^0^0^");
        l.d.gOtfOffer.set(2, c.offer);
        const LayerModel m = layer5ModelOf(l.d, 2, [](int) { return 0; });
        EXPECT_EQ(findCombo(m, F::ReservePlayers)->items, (std::vector<std::string>{"Abe Lincoln", "Cal Hubb"})) << c.what;
        EXPECT_EQ(findCombo(m, F::ReservePlayers)->selected, 1);
        EXPECT_EQ(m.focusRow, 1);
        EXPECT_EQ(m.pictures.at(0).text, "6001");
        ASSERT_NE(findText(m, F::ReserveStatus), nullptr) << c.what;
        EXPECT_EQ(findEnabled(m, F::ReserveMakeOffer)->on, c.makeOffer) << c.what;
        EXPECT_EQ(findEnabled(m, F::ReserveSignShort)->on, c.shortTerm) << c.what;
        EXPECT_EQ(findEnabled(m, F::ReserveSignLong)->on, c.longTerm) << c.what;
    }
    // the CAR button only while a call-up or an offer is pending
    for (const auto& [offer, car] : {std::pair<const char*, bool>{"0,2", true}, {"0,0", false}, {"0,10", true}}) {
        SmallLeague l;
        l.d.gReserveRoster = "On";
        l.d.gLeagueSetting.set(1, "3,2027-05-02,07:00,dates=40");
        l.d.gTodayIndex = 20;
        l.d.gDayDate.set(20, "May 2");
        l.d.gOtfContract.set(1, "12,Abe Lincoln,7,3,5001,6001,480|0^50^0^0^0^0^0^Fine");
        l.d.gOtfOffer.set(1, offer);
        const LayerModel m = layer5ModelOf(l.d, 1, [](int) { return 0; });
        ASSERT_NE(findEnabled(m, F::ReserveCareer), nullptr) << offer;
        EXPECT_EQ(findEnabled(m, F::ReserveCareer)->on, car) << offer;
    }
    SmallLeague closed;
    closed.d.gReserveRoster = "Off";
    closed.d.gOtfContract.set(2, "12,Abe Lincoln,7,3,5001,6001,480|0^50^0^0^0^0^0^Fine");
    const LayerModel m = layer5ModelOf(closed.d, 2, [](int) { return 0; });
    for (F f : {F::ReserveCareer, F::ReserveCancel, F::ReserveMakeOffer, F::ReserveSignShort, F::ReserveSignLong,
                F::ReservePoolSearch})
        EXPECT_FALSE(findEnabled(m, f)->on) << keyName(f);
    EXPECT_EQ(findText(m, F::ReserveStatus), nullptr);
}

TEST(LayerModels, TradeTabMarketStateFollowsWindowQueueAndSchedule)
{
    struct Case {
        const char* info14;
        const char* queue;
        const char* schedule;
        const char* picture;
        bool closed;
    };
    const Case cases[] = {
        {"x:Y", "", "Regular", "skn\\open.png", false},
        {"x:Y", "AZ", "Regular", "skn\\unavailable.png", false},     // outdated results, still tradeable
        {"x:N", "Z", "Poison Pill", "skn\\unavailable.png", false},   // the queue case comes first
        {"x:Y", "ZZ", "Regular", "skn\\closed.png", true},            // "Z" twice is neither open nor dormant
        {"x:N", "", "Poison Pill", "skn\\unavailable.png", true},
        {"x:N", "", "Poison Poison", "skn\\closed.png", true},
        {"x:N", "", "Regular", "skn\\closed.png", true},
    };
    const std::string open = "Scan for new offers and get the latest status of existing offers by clicking 'Scan for "
                             "Updated Offers'. To accept or refuse an offer, click an existing offer shown in the "
                             "table below.";
    const std::string shut =
        "The trade window is closed during the draft and during the sim months of September - October.";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.queue) + "/" + c.schedule);
        SmallLeague l;
        l.d.gLeagueInfo.set(14, c.info14);
        l.d.gLgSchedule = c.schedule;
        const LayerModel m = layer9ModelOf(l.d, "", c.queue);
        ASSERT_NE(findPicture(m, F::TradeMarket), nullptr);
        EXPECT_EQ(findPicture(m, F::TradeMarket)->text, c.picture);
        ASSERT_NE(findText(m, F::TradeBulletin), nullptr);
        EXPECT_EQ(findText(m, F::TradeBulletin)->text, c.closed ? shut : open);
        if (c.closed) {
            ASSERT_NE(findEnabled(m, F::TradeCreateOffer), nullptr);
            ASSERT_NE(findEnabled(m, F::TradeScan), nullptr);
            EXPECT_FALSE(findEnabled(m, F::TradeCreateOffer)->on);
            EXPECT_FALSE(findEnabled(m, F::TradeScan)->on);
        } else {
            EXPECT_EQ(findEnabled(m, F::TradeCreateOffer), nullptr);
            EXPECT_EQ(findEnabled(m, F::TradeScan), nullptr);
        }
    }
}

TEST(LayerModels, TradeTabRulesAutoOffersAndBarredPlayers)
{
    struct Case {
        const char* setting;
        int check; // -1 left as it is, 0 unchecked, 1 checked
    };
    const Case cases[] = {{"1 - Yes", 1}, {"0 - No", 0}, {"", -1}, {"Yes No", 1}, {"Yes Yes", -1}, {"Yes Yes No", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        SmallLeague l;
        const LayerModel m = layer9ModelOf(l.d, c.setting, "");
        const TabFlag* box = findCheck(m, F::TradeAutoOffers);
        if (c.check < 0) {
            EXPECT_EQ(box, nullptr);
        } else {
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->on, c.check == 1);
        }
    }

    SmallLeague l;
    l.d.gBatterName.set(2, 0, "Zed Zane");
    l.d.gBatterNumber.set(2, 0, 77);
    l.d.gPitcherName.set(2, 1, "Yul York");
    l.d.gPitcherNumber.set(2, 1, 5);
    l.d.gBatterNumber.set(1, 0, 5); // the own team's players are never listed
    l.d.gTeamNote.set(1, "5|77");
    const LayerModel m = layer9ModelOf(l.d, "", "");
    ASSERT_NE(findText(m, F::TradeIneligible), nullptr);
    EXPECT_EQ(findText(m, F::TradeIneligible)->text, "Zed Zane, Yul York");
    l.d.gTeamNote.set(1, "");
    EXPECT_EQ(findText(layer9ModelOf(l.d, "", ""), F::TradeIneligible)->text, "None");

    // one open batter slot of four and one open pitcher slot of three
    const std::string rules = findText(m, F::TradeRules)->text;
    EXPECT_EQ(rules.rfind("TRADE RULES AND INFORMATION: PLEASE READ CAREFULLY\r\n\r\nOpen Batting Roster Slots: 1    "
                          "Open Pitching Roster Slots: 1\r\n\r\n1. Unsigned players cannot be traded",
                          0),
              0u);
    EXPECT_NE(rules.find("2. Since you may not hold more than 04 batters and 03 pitchers on your roster at the same "
                         "time, be sure you have enough space"),
              std::string::npos);
    EXPECT_NE(rules.find("to another team. \r\n\r\n5. If an offer"), std::string::npos);
    const std::string last = "play departing players during the same event in which you plan to trade them.\r\n\r\n";
    ASSERT_GE(rules.size(), last.size());
    EXPECT_EQ(rules.substr(rules.size() - last.size()), last);
}

namespace {

// The owner's batters of the small league, with sides and permissions:
// slot 0 "Al Ames" R (C, 1B), slot 1 open, slot 2 "Bo Bell" L (none),
// slot 3 "Cy Cole" S (LF, CF, RF).
void planLeague(SmallLeague& l)
{
    l.d.gBatterBats.set(1, 0, "R");
    l.d.gBatterBats.set(1, 2, "L");
    l.d.gBatterBats.set(1, 3, "S");
    for (int p : {2, 3})
        l.d.gBatterPosPermit.set(0, p, 1);
    for (int p : {7, 8, 9})
        l.d.gBatterPosPermit.set(3, p, 1);
    l.d.gBatterPosPermit.set(2, 4, 2); // only 1 grants a position
}

} // namespace

TEST(LayerModels, LineupPlannerModeRadiosHeadersAndSplitColumns)
{
    struct Case {
        int mode;
        bool homeAway, leftRight, simGenerated;
        const char* headA;
        const char* headB;
        int selA, posA, selB, posB; // selected items of batter and position, order 1, columns A and B
    };
    // situations: 1 (0, 3B) 2 (3, CF) 3 (2, C) 4 (slot 0 and position 0: empty)
    const Case cases[] = {
        {0, true, false, false, "At Home", "On the Road", 0, 4, 2, 7}, // slot 3 is item 2 (slot 1 is open)
        {1, false, true, false, "Versus LHP", "Versus RHP", 1, 1, -1, -1},
        {2, false, false, true, "N/A", "N/A", -1, -1, -1, -1},
        {7, false, false, true, "N/A", "N/A", -1, -1, -1, -1},
    };
    const std::vector<std::string> batters = {"Ames, R (2,3)", "Bell, L ()", "Cole, S (7,8,9)"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SmallLeague l;
        planLeague(l);
        l.d.gLineupPlanMode = static_cast<int16_t>(c.mode);
        l.d.gLineupSlot.set(1, 1, 0);
        l.d.gLineupPos.set(1, 1, 5);
        l.d.gLineupSlot.set(2, 1, 3);
        l.d.gLineupPos.set(2, 1, 8);
        l.d.gLineupSlot.set(3, 1, 2);
        l.d.gLineupPos.set(3, 1, 2);
        const LayerModel m = layer4ModelOf(l.d, LineupPlannerInputs{});
        EXPECT_EQ(findCheck(m, F::PlanHomeAway)->on, c.homeAway);
        EXPECT_EQ(findCheck(m, F::PlanLeftRight)->on, c.leftRight);
        EXPECT_EQ(findCheck(m, F::PlanSimGenerated)->on, c.simGenerated);
        EXPECT_EQ(findText(m, F::LineupHeaderA)->text, c.headA);
        EXPECT_EQ(findText(m, F::LineupHeaderB)->text, c.headB);
        const bool split = c.mode == 0 || c.mode == 1;
        ASSERT_NE(findCombo(m, {F::LineupBatter, 1, LineupColumn::SplitA}), nullptr);
        EXPECT_EQ(findCombo(m, {F::LineupBatter, 1, LineupColumn::SplitA})->items, split ? batters : std::vector<std::string>{});
        EXPECT_EQ(findCombo(m, {F::LineupBatter, 1, LineupColumn::SplitA})->selected, c.selA);
        EXPECT_EQ(findCombo(m, {F::LineupPosition, 1, LineupColumn::SplitA})->selected, c.posA);
        EXPECT_EQ(findCombo(m, {F::LineupBatter, 1, LineupColumn::SplitB})->selected, c.selB);
        EXPECT_EQ(findCombo(m, {F::LineupPosition, 1, LineupColumn::SplitB})->selected, c.posB);
        // the daily column is filled in every mode
        EXPECT_EQ(findCombo(m, {F::LineupBatter, 1, LineupColumn::Daily})->items, batters);
        EXPECT_EQ(findCombo(m, {F::LineupPosition, 1, LineupColumn::Daily})->items,
                  (std::vector<std::string>{"?", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}));
    }
}

TEST(LayerModels, LineupPlannerFlagsDesignatedHitterAndNinthRow)
{
    struct Case {
        const char* start;
        const char* activate;
        int rpl; // gBullpenSetting(18)
        const char* dh;
        bool autoStart, autoActivate;
        int distributeRpl; // -1 left as it is
    };
    const Case cases[] = {
        {"1", "0", 0, "Y", true, false, 1},
        {"2", "1", 1, "N", false, true, 0},
        {"", "", 5, "Y", false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + "/" + c.activate + "/" + c.dh);
        SmallLeague l;
        planLeague(l);
        l.d.gBullpenSetting.set(18, static_cast<int16_t>(c.rpl));
        l.d.gDesignatedHitter = c.dh;
        l.d.gLineupPlanSlot.set(0, 9, 3);
        l.d.gLineupPlanPos.set(0, 9, 10);
        LineupPlannerInputs in;
        in.startFlag = c.start;
        in.activateFlag = c.activate;
        const LayerModel m = layer4ModelOf(l.d, in);
        EXPECT_EQ(findCheck(m, F::LineupAutoStart)->on, c.autoStart);
        EXPECT_EQ(findCheck(m, F::LineupAutoActivate)->on, c.autoActivate);
        if (c.distributeRpl < 0)
            EXPECT_EQ(findCheck(m, F::DistributeRpl), nullptr);
        else
            EXPECT_EQ(findCheck(m, F::DistributeRpl)->on, c.distributeRpl == 1);
        const bool dh = std::string(c.dh) == "Y";
        EXPECT_EQ(findCombo(m, {F::LineupPosition, 1, LineupColumn::Daily})->items.size(), dh ? 10u : 9u);
        ASSERT_NE(findCombo(m, {F::LineupBatter, 9, LineupColumn::Daily}), nullptr);
        EXPECT_EQ(findCombo(m, {F::LineupBatter, 9, LineupColumn::Daily})->selected, dh ? 2 : -1);
        EXPECT_EQ(findCombo(m, {F::LineupPosition, 9, LineupColumn::Daily})->selected, dh ? 9 : -1);
        EXPECT_EQ(findCombo(m, {F::LineupPosition, 9, LineupColumn::Daily})->items.empty(), !dh);
        EXPECT_EQ(findEnabled(m, {F::LineupBatter, 9, LineupColumn::Daily}) != nullptr, dh);
    }
}

TEST(LayerModels, LineupPlannerGamePanelCopyListAndDiagnostic)
{
    SmallLeague l;
    planLeague(l);
    l.d.gCustomLeague = 1; // the checks cover fourteen rows
    l.d.gTodayIndex = 205; // rows past season day 211 are not offered for copying
    l.d.gScoutStarter.set(1, 1, "4,Bears,Joe,Smith,Rested");
    l.d.gScoutStarter.set(1, 2, "4,Lions,Kim,Kurz,Tired");
    l.d.gLineupPlanSlot.set(1, 1, 0);
    l.d.gLineupPlanSlot.set(1, 2, 3);
    l.d.gLineupPlanPos.set(1, 1, 2);
    l.d.gLineupPlanSlot.set(2, 1, 0); // position 0: no names shown
    l.d.gLineupPlanSlot.set(2, 2, 3);

    LineupPlannerInputs in;
    in.games.rows = {"Sep 20,a,b,c,Fenwood Park|102,98,105", "Sep 21,a,b,c,Lake Park|97,110,101", "Sep 22,No Game"};
    in.games.hosts = {1, 2, -1};
    in.parkRow = "x|fenwood.jpg|y";
    in.diagnosticText = "Lineup Diagnostic: No problems found.|PASS";

    struct Case {
        int day;
        const char* ballpark;
        const char* pitcher;
        const char* status;
        const char* opponent;
        const char* lf;
        const char* tpf;
        const char* title;
    };
    const Case cases[] = {
        {0, "Fenwood Park", "Joe, Smith", "Rested", "HOME, VS Bears", "LF-HR: 98", "TPF: 102", "SEP 20 Lineup "},
        {1, "Lake Park", "Kim, Kurz", "Tired", "AWAY, VS Lions", "LF-HR: 110", "TPF: 97", "SEP 21 Lineup "},
        {2, "NO GAME TODAY", "", "", "", "", "", "SEP 22 - NO GAME TODAY!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        in.planDay = c.day;
        const LayerModel m = layer4ModelOf(l.d, in);
        EXPECT_EQ(findText(m, F::Ballpark)->text, c.ballpark);
        EXPECT_EQ(findText(m, F::OpposingStarter)->text, c.pitcher);
        EXPECT_EQ(findText(m, F::StartStatus)->text, c.status);
        EXPECT_EQ(findText(m, F::Opponent)->text, c.opponent);
        EXPECT_EQ(findText(m, F::HomeRunFactorLeft)->text, c.lf);
        EXPECT_EQ(findText(m, F::ParkFactor)->text, c.tpf);
        EXPECT_EQ(findText(m, F::DailyTitle)->text, c.title);
        const std::string date = std::string("Sep ") + std::to_string(20 + c.day);
        EXPECT_EQ(findText(m, F::DayDate)->text, date);
        EXPECT_EQ(findText(m, F::CopyLabel)->text, "Copy " + date + " lineup from this day:");
        EXPECT_EQ(findText(m, F::LineupDiagnostic)->text, "Lineup Diagnostic: No problems found.");
        const TabSlider* day = findSlider(m, F::LineupDay);
        ASSERT_NE(day, nullptr);
        EXPECT_EQ(day->max, 12); // the last daily row the team file keeps
        EXPECT_EQ(day->value, c.day);
        ASSERT_FALSE(m.pictures.empty());
        EXPECT_EQ(findPicture(m, F::ParkPicture)->text, "xgr\\fenwood.jpg");
        const TabCombo* copy = findCombo(m, F::CopyFrom);
        ASSERT_NE(copy, nullptr);
        // days 205..211: seven rows; row 0 holds slot 0 with position 0 twice, which still names Al Ames
        ASSERT_EQ(copy->items.size(), 7u);
        EXPECT_EQ(copy->items[1], "Sep 21 Al Ames..Cy Cole");
        EXPECT_EQ(copy->items[2], "Sep 22");
        EXPECT_EQ(copy->selected, 0);
    }

    // a park row with no picture, or with two, shows the park diagram
    for (const char* row : {"x|none|y", "a.jpg|b.jpg"}) {
        in.parkRow = row;
        const LayerModel m = layer4ModelOf(l.d, in);
        EXPECT_EQ(findPicture(m, F::ParkPicture)->text, "") << row;
    }
}

TEST(LayerModels, LineupPlannerParkComesFromHostOrOwnTeam)
{
    SmallLeague l;
    l.d.gTeamPark.set(1, "Own Park,1990,3,12");
    l.d.gTeamPark.set(2, "Far Park,1975,8,40");
    GameRows games;
    games.rows = {"Apr 1,a", "Apr 2,a", "Apr 3,No Game"};
    games.hosts = {2, 0, 2};
    struct Case {
        int day;
        int year, league, city, n;
    };
    const Case cases[] = {{0, 1975, 8, 40, 1}, {1, 1990, 3, 12, 1}, {2, 1990, 3, 12, 1}, {9, 1990, 3, 12, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        const ParkLookup p = lineupPlannerParkOf(l.d, games, c.day);
        EXPECT_EQ(p.year, c.year);
        EXPECT_EQ(p.league, c.league);
        EXPECT_EQ(p.city, c.city);
        EXPECT_EQ(p.n, c.n);
    }
    l.d.gTeamPark.set(2, "Near Park,2001,4,7");
    const ParkLookup p = lineupPlannerParkOf(l.d, games, 0);
    EXPECT_EQ(p.year, 2001);
    EXPECT_EQ(p.n, 0);
}

TEST(LayerModels, LineupPlannerBatterItemsSkipOpenSlots)
{
    SmallLeague l;
    planLeague(l);
    l.d.gBatterName.set(1, 0, "Prince"); // a name without a blank is kept whole
    EXPECT_EQ(lineupBatterItems(l.d), (std::vector<std::string>{"Prince, R (2,3)", "Bell, L ()", "Cole, S (7,8,9)"}));
    EXPECT_EQ(lineupBatterSlots(l.d), (std::vector<int>{0, 2, 3}));
    // a plan entry on an open slot selects nothing
    l.d.gLineupPlanSlot.set(0, 1, 1);
    l.d.gLineupPlanPos.set(0, 1, 4);
    const LayerModel m = layer4ModelOf(l.d, LineupPlannerInputs{});
    EXPECT_EQ(findCombo(m, {F::LineupBatter, 1, LineupColumn::Daily})->selected, -1);
    EXPECT_EQ(findCombo(m, {F::LineupPosition, 1, LineupColumn::Daily})->selected, 3);
}

// An entry whose batter is chosen but whose position is not (the list's "?",
// kept as no position) shows "?", as the owner chose it; an entry with
// neither shows two empty combos, and the older builds' pitcher's position 1
// reads "?" too. The daily column and a split column read alike.
TEST(LayerModels, LineupPlannerShowsAnEmptyPositionOfAChosenBatterAsTheEmptyItem)
{
    const struct Case {
        int slot, pos;
        int batter, position; // the selected items
    } cases[] = {
        {3, 0, 2, 0},   // a batter, "?" chosen
        {3, -1, 2, 0},  // a batter, the position left out
        {3, 1, 2, 0},   // a batter at the old pitcher's 1
        {3, 8, 2, 7},   // a batter at CF
        {0, 0, -1, -1}, // an entry cleared (slot 0, position 0)
        {-1, -1, -1, -1}, // no daily choice
        {1, 0, -1, -1},   // an open slot: no batter shown, so no position either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.pos));
        SmallLeague l;
        planLeague(l);
        l.d.gLineupPlanMode = 0;
        l.d.gLineupPlanSlot.set(0, 2, c.slot);
        l.d.gLineupPlanPos.set(0, 2, c.pos);
        l.d.gLineupSlot.set(1, 2, c.slot);
        l.d.gLineupPos.set(1, 2, c.pos);
        const LayerModel m = layer4ModelOf(l.d, LineupPlannerInputs{});
        for (LineupColumn column : {LineupColumn::Daily, LineupColumn::SplitA}) {
            EXPECT_EQ(findCombo(m, {F::LineupBatter, 2, column})->selected, c.batter);
            const TabCombo* position = findCombo(m, {F::LineupPosition, 2, column});
            ASSERT_NE(position, nullptr);
            EXPECT_EQ(position->selected, c.position);
            if (c.position == 0) {
                EXPECT_EQ(position->items[0], "?");
            }
        }
    }
}

TEST(LayerModels, LayerFillPicksTheModelByLayerNumber)
{
    hlxtest::TempDir tmp;
    ::setenv("HLX_REGISTRY_DIR", (tmp.path() / "reg").c_str(), 1);
    const bool scripted = kit::test::scriptedBoxes();
    kit::test::setScriptedBoxes(true);
    SmallLeague l;
    planLeague(l);
    l.d.gLeagueSetting.set(1, "now,Oct 2,10:00:00,transactions=3");
    gLeague = l.d;
    gGameCheckList.reset();
    gGameCheckHost.reset();
    gGameCheckList.set(0, "Sep 20,a,b,c,Fenwood Park|102,98,105");
    gGameCheckHost.set(0, 2);
    gLineupPlanDay = 0;
    regWriteString(HKEY_CURRENT_USER, kProgramKey, "lu_activate_flag", "1");

    LayerFillContext ctx;
    ctx.autoOffers = "1 - Yes";
    ParkLookup asked;
    ctx.parkRowOf = [&asked](const ParkLookup& p) {
        asked = p;
        return std::string("x|fenwood.jpg");
    };
    gLeague.gTeamPark.set(2, "Fenwood,1950,2,5");

    // each layer's model shows a control of its own tab
    const std::pair<int, TabField> marks[] = {
        {1, F::RotationMessage}, {2, F::PitchingRosterSize}, {3, F::HittingRosterSize},
        {4, F::LineupDiagnostic}, {5, F::ReservePlayers},    {6, F::ContractAbbreviations},
        {7, F::WaiverState},     {8, F::DraftInformation},  {9, F::TradeRules}};
    for (const auto& [layer, field] : marks) {
        SCOPED_TRACE(layer);
        const LayerModel m = Form4_LayerFill(layer, ctx);
        EXPECT_EQ(m.layer, layer);
        const bool shown = findText(m, field) != nullptr || findCombo(m, field) != nullptr;
        EXPECT_TRUE(shown);
    }
    for (int layer : {0, 10, -1}) {
        const LayerModel m = Form4_LayerFill(layer, ctx);
        EXPECT_EQ(m.layer, layer);
        EXPECT_TRUE(m.texts.empty() && m.combos.empty() && m.checks.empty() && m.pictures.empty());
    }

    // the lineup planner reads the registry, the shown row and asks for the host's park (the rotation
    // check of layer 1 rebuilt the upcoming rows)
    gGameCheckList.reset();
    gGameCheckHost.reset();
    gGameCheckList.set(0, "Sep 20,a,b,c,Fenwood Park|102,98,105");
    gGameCheckHost.set(0, 2);
    const LayerModel planner = Form4_LayerFill(4, ctx);
    EXPECT_FALSE(findCheck(planner, F::LineupAutoStart)->on);
    EXPECT_TRUE(findCheck(planner, F::LineupAutoActivate)->on);
    EXPECT_EQ(findText(planner, F::Ballpark)->text, "Fenwood Park");
    EXPECT_EQ(asked.year, 1950);
    EXPECT_EQ(asked.league, 2);
    EXPECT_EQ(asked.city, 5);
    EXPECT_EQ(asked.n, 0);
    EXPECT_EQ(findPicture(planner, F::ParkPicture)->text, "xgr\\fenwood.jpg");
    EXPECT_EQ(findText(planner, F::LineupDiagnostic)->text.rfind("DIAGNOSTIC\r\n", 0), 0u);

    // the trade tab takes the automated-offers setting from the window
    EXPECT_TRUE(findCheck(Form4_LayerFill(9, ctx), F::TradeAutoOffers)->on);

    // the draft planner sets the iteration of the automatic limits
    gDraftLimitsAuto = 0;
    Form4_LayerFill(8, ctx);
    EXPECT_EQ(gDraftLimitsAuto, 1);

    kit::test::takeRecordedBoxes();
    kit::test::setScriptedBoxes(scripted);
    gGameCheckList.reset();
    gGameCheckHost.reset();
    gLeague = LeagueData();
    ::unsetenv("HLX_REGISTRY_DIR");
}
