#include "engines/rules/layerfill.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engines/rules/counts.h"
#include "engines/rules/diagnostics.h"
#include "engines/rules/lineupplan.h"
#include "engines/rules/waivercheck.h"
#include "frame/errortrap.h"
#include "frame/startup.h"
#include "platform/registry.h"
#include "engines/rules/upcoming.h"
#include "engines/rules/reserves.h"
#include "engines/rules/roster.h"
#include "engines/stats/briefing.h"
#include "engines/stats/calendar.h"
#include "frame/tables.h"
#include "platform/textvalue.h"
#include "platform/strings.h"

namespace {


using F = TabField;

template <typename T>
const T* findIn(const std::vector<T>& v, const TabKey& key)
{
    for (const T& x : v)
        if (x.key == key)
            return &x;
    return nullptr;
}

// The strategies of gStrategyText whose sliders count innings.
constexpr int kInningStrategies[3] = {0, 3, 6};

int roundedValue(const std::string& text) { return static_cast<int>(std::lround(valText(text))); }

} // namespace

const TabText* findText(const LayerModel& m, const TabKey& key) { return findIn(m.texts, key); }
const TabCombo* findCombo(const LayerModel& m, const TabKey& key) { return findIn(m.combos, key); }
const TabSlider* findSlider(const LayerModel& m, const TabKey& key) { return findIn(m.sliders, key); }
const TabFlag* findCheck(const LayerModel& m, const TabKey& key) { return findIn(m.checks, key); }
const TabFlag* findEnabled(const LayerModel& m, const TabKey& key) { return findIn(m.enabled, key); }
const TabText* findPicture(const LayerModel& m, const TabKey& key) { return findIn(m.pictures, key); }

bool isInningStrategy(int strategy)
{
    return std::find(std::begin(kInningStrategies), std::end(kInningStrategies), strategy) != std::end(kInningStrategies);
}

LayerModel layer3ModelOf(const LeagueData& d)
{
    LayerModel m;
    m.layer = 3;
    for (F f : {F::HitAndRun, F::ConcedeTie, F::BuntForHit})
        m.colours.push_back({f, 101, 114});
    for (int i = 0; i < 9; ++i)
        m.colours.push_back({{F::Strategy, i}, 101, 114});
    m.texts.push_back({F::HittingRosterSize, "Active Roster Size:" + numText(activeRosterOf(d, d.gMyTeam))});
    m.sliders.push_back({F::ConcedeTie, 11, 24, d.gConcedeTieInning});
    m.sliders.push_back({F::HitAndRun, 0, 9, d.gPitchTendency3});
    m.sliders.push_back({F::BuntForHit, 0, 9, d.gPitchTendency4});
    m.combos.push_back({F::SacBunt,
                        {"Computer", "Only for a tie at home (9th)", "Tie at home, insurance (8th/9th)",
                         "Tie at home, insurance, general strategy"},
                        d.gPitchSetting2});
    for (int i = 0; i < 9; ++i)
        m.sliders.push_back({{F::Strategy, i}, 1, isInningStrategy(i) ? 18 : 9, roundedValue(d.gStrategyText.get(i))});
    return m;
}

LayerModel layer6ModelOf(const LeagueData& d, int selBatter, int selPitcher)
{
    LayerModel m;
    m.layer = 6;
    TabCombo batters{F::ContractBatters, {}, selBatter}, pitchers{F::ContractPitchers, {}, selPitcher};
    // the items list the filled slots only: the selected slot's item is chosen
    for (int s = 0; s <= d.brLimit; ++s)
        if (d.gBatterName.get(d.gMyTeam, s) != "OPEN") {
            if (s == selBatter)
                batters.selected = static_cast<int>(batters.items.size());
            batters.items.push_back(d.gBatterName.get(d.gMyTeam, s));
        }
    for (int s = 0; s <= d.prLimit; ++s)
        if (d.gPitcherName.get(d.gMyTeam, s) != "OPEN") {
            if (s == selPitcher)
                pitchers.selected = static_cast<int>(pitchers.items.size());
            pitchers.items.push_back(d.gPitcherName.get(d.gMyTeam, s));
        }
    m.combos.push_back(batters);
    m.combos.push_back(pitchers);

    std::string abbreviations = std::string("Abbreviations:") + kCrLf + kCrLf;
    for (const char* line : {"  C   - Contract Type", "  MX  - Max Allowable Seasons", "  SC  - Seasons Contracted",
                             "  SP  - Full Seasons Played", "  RS  - Remaining Seasons", "  PV  - Player Value",
                             "  SAL - Salary Level", "  PTD - Paid to Date"})
        abbreviations += std::string(line) + kCrLf;
    m.texts.push_back({F::ContractAbbreviations, abbreviations});

    std::string notes = std::string("Notifications:") + kCrLf + kCrLf;
    if (valText(fieldOfText(d.gRandomizeRequests, 3, '|')) > 0)
        notes += "Randomize request for " + fieldOfText(d.gRandomizeRequests, 2, '|') + " awaits action." + kCrLf;
    notes += contractPhaseNotice(d.gLeagueSetting.get(1));
    notes += std::string(kCrLf) + kCrLf +
             "Your current salary commitments (excluding unsigned computer draftees) for this season are running at "
             "the rate of " +
             thousandsMaskText(static_cast<long long>(std::floor(salaryCommitmentsOf(d, d.gMyTeam)))) + " units.";
    m.texts.push_back({F::ContractNotices, notes});
    return m;
}

std::string draftLimitLabel(int pool, int limit) { return gPoolCode.value(pool) + " - " + std::to_string(limit); }

LayerModel layer8ModelOf(LeagueData& d, const std::string& registryAuto, bool regularChecked,
                         bool supplementalChecked)
{
    LayerModel m;
    m.layer = 8;
    m.checks.push_back({F::DraftAutoLimits, valText(registryAuto) > 0});

    // the next draft event with a type above 0
    m.draftLimitsAuto = 1;
    std::string info = "Details for the next draft will appear here when they become available. Players up for the "
                       "next draft are revealed after the second round of the playoffs.";
    const NextDraft next = nextDraftOf(d);
    if (next.entry > 0 && next.type > 0) {
        const std::string s = d.gLeagueSetting.get(next.entry);
        m.draftLimitsAuto = next.iteration;
        const std::string time = fieldOfText(s, 3, ',');
        const std::string type = draftTypeText(next.type);
        const size_t comma = type.find(',');
        const std::string selection = holdsMarkerOnce(d.gDraftEra, "Random")       ? "By Random Player Sets"
                                      : holdsMarkerOnce(d.gDraftEra, "Sequential") ? "By Rotating Sequence of Years"
                                                                                   : "By Traditional HLX Eras";
        info = "Next Draft Date: " + fieldOfText(s, 2, ',') + " @ " + fieldOfText(time, 1, ':') + ":" + fieldOfText(time, 2, ':') +
               " (Pacific Time)" + kCrLf + "Next Draft Event: Iteration " + std::to_string(next.iteration) + " of 3" +
               kCrLf + "Draft Depth: " + type.substr(0, comma) + kCrLf + "Drafting Method: " +
               (comma == std::string::npos ? std::string() : type.substr(comma + 1)) + kCrLf +
               "Player Selection: " + selection + kCrLf + "Supplemental Pools: " +
               (d.gUseSupplementalDraft == "Y" ? "Using (Excludes Superstars)" : "Not Using");
    }
    m.texts.push_back({F::DraftInformation, info});

    for (int p : {1, 2, 3, 4})
        m.colours.push_back({{F::DraftLimit, p}, 101, 112});
    for (int p = 6; p <= 12; ++p)
        m.colours.push_back({{F::DraftLimit, p}, 103, 114});
    if (!regularChecked && !supplementalChecked)
        m.checks.push_back({F::DraftRegular, true});
    const bool supplemental = d.gUseSupplementalDraft == "Y";
    m.enabled.push_back({F::DraftSupplemental, supplemental});
    m.enabled.push_back({F::DraftUnits, supplemental});

    const std::string seedText = fieldOfText(draftSeedTextOf(d), 1, '|');
    TabCombo units{F::DraftUnits, {}, 0};
    const int account = static_cast<int>(std::floor(d.gSuppAccount + 0.5));
    if (account < 0) {
        units.items.push_back("0");
    } else {
        for (int u = 0; u < account && u <= 500; u += 2)
            units.items.push_back(std::to_string(u));
        if (account <= 500)
            units.items.push_back(std::to_string(account));
    }
    const auto at = std::find(units.items.begin(), units.items.end(), d.gDraftCardOption.get(1));
    units.selected = at == units.items.end() ? 0 : static_cast<int>(at - units.items.begin());
    m.combos.push_back(units);

    m.limits = draftLimitsCheckOf(d, valText(registryAuto) > 0, m.draftLimitsAuto, seedText);
    m.texts.push_back({F::DraftTips, fieldOfText(m.limits.text, 1, '|')});

    for (int p = 1; p <= 12; ++p) {
        if (p == 5)
            continue;
        const int limit = d.gDraftPoolLimit.get(p);
        m.sliders.push_back({{F::DraftLimit, p}, 0, 6, limit});
        m.texts.push_back({{F::DraftLimitLabel, p}, draftLimitLabel(p, limit)});
    }
    if (d.gCareerMode == 1)
        m.enabled.push_back({F::DraftPoolChoice, false});
    return m;
}

LayerModel layer1ModelOf(const LeagueData& d, const std::string& rotationDiagnostic)
{
    LayerModel m;
    m.layer = 1;
    const int mode = d.gRotationMode.get(d.gMyTeam);
    if (mode == 1) {
        m.checks.push_back({F::RotationStandard, true});
        m.checks.push_back({F::RotationExtended, false});
    } else if (mode == 4) {
        m.checks.push_back({F::RotationStandard, false});
        m.checks.push_back({F::RotationExtended, true});
    }
    m.sliders.push_back({F::RotationDepth, 3, 11, d.gRotationSize.get(d.gMyTeam)});
    std::string help = std::string("To insert a pitcher into your rotation, drag an eligible pitcher leftward to the "
                                   "Starting Rotation list. To delete from rotation, drag a pitcher into the trash "
                                   "bin. To change rotation order, drag items upward or downward.") +
                       kCrLf + kCrLf;
    if (d.gCustomLeague == 0) {
        const int octs = countMarker(d.gDayDate.get(d.gTodayIndex), "Oct");
        if (octs == 1)
            help += "WARNING!  RP and OEP are ineligible for post-season rotations unless they are in CAR mode!";
        else if (octs == 0)
            help += "NOTE: Unless in CAR mode, RP and OEP become ineligible to start in the post-season.";
    }
    help += fieldOfText(rotationDiagnostic, 1, '|');
    m.texts.push_back({F::RotationMessage, help});
    return m;
}

LayerModel layer2ModelOf(const LeagueData& d)
{
    LayerModel m;
    m.layer = 2;
    m.texts.push_back({F::PitchingRosterSize, "Active Roster Size:" + numText(activeRosterOf(d, d.gMyTeam))});
    struct Role {
        PitcherRole role;
        int slot;
        const char* simText;
        const char* mark;
    };
    const Role roles[] = {{PitcherRole::SetUp, d.gSetUpSlot, "Set-Up (Sim Controlled)", " (SU)"},
                          {PitcherRole::Closer, d.gCloserSlot, "Closer (Sim Controlled)", " (CL)"},
                          {PitcherRole::MopUp, d.gMopUpSlot, "Mop-Up (Sim Controlled)", " (MU)"}};
    for (const Role& r : roles) {
        // a slot outside the pitcher slots (18 is "none") leaves the role to the sim
        const bool sim = r.slot < 0 || r.slot > 17;
        const TabKey title{F::RoleTitle, r.role};
        m.colours.push_back({title, sim ? 16 : 15, -1});
        m.texts.push_back({title, sim ? std::string(r.simText) : d.gPitcherName.get(d.gMyTeam, r.slot) + r.mark});
        m.enabled.push_back({{F::RolePanel, r.role}, !sim});
    }
    const auto bs = [&](int i) { return static_cast<int>(d.gBullpenSetting.get(i)); };
    m.sliders.push_back({F::WalkTendency, 0, 9, d.gPitchTendency1});
    m.checks.push_back({F::TenthInning, bs(8) == 1});
    m.combos.push_back({F::SetUpInning, {"Computer", "1 Inning before Closer", "2 Innings before Closer"}, bs(13)});
    m.combos.push_back({F::SetUpBumps,
                        {"Computer", "At least 1 Earned Run", "At least 2 Earned Runs", "At least 3 Earned Runs",
                         "At least 4 Earned Runs"},
                        bs(14)});
    m.checks.push_back({F::SetUpExtra, bs(15) == 1});
    TabCombo outs{F::CloserEntry, {"Computer", "1 Out Remaining"}, bs(11)};
    for (int i = 2; i <= 9; ++i)
        outs.items.push_back(std::to_string(i) + " Outs Remaining");
    m.combos.push_back(outs);
    TabCombo numbers{F::CloserBatters, {"Computer"}, bs(12)};
    for (int i = 1; i <= 18; ++i)
        numbers.items.push_back(std::to_string(i));
    m.combos.push_back(numbers);
    TabCombo lead{F::CloserNonSave, {"No"}, bs(10) <= 0 ? 0 : bs(10) - 3};
    for (int i = 4; i <= 9; ++i)
        lead.items.push_back("Yes, if winning by " + std::to_string(i) + " runs or less");
    m.combos.push_back(lead);
    m.combos.push_back({F::CloserTied,
                        {"No, pitches only with a lead", "Yes, if tied or behind by 1 run",
                         "Yes, if tied or behind by 1-2 runs", "Yes, if tied or behind by 1-3 runs"},
                        bs(9) <= -1 ? 0 : bs(9)});
    m.checks.push_back({F::CloserExtra, bs(3) == 1});
    m.combos.push_back({F::MopUpInning, {"2nd", "3rd", "4th", "5th", "6th", "7th"}, bs(4) - 1});
    TabCombo runs{F::MopUpRuns, {}, bs(5) - 1};
    for (int i = 2; i <= 9; ++i)
        runs.items.push_back(std::to_string(i) + " runs");
    m.combos.push_back(runs);
    TabCombo pct{F::MopUpIgnore, {}, (bs(6) - 200) / 25};
    for (int v = 200; v <= 675; v += 25) {
        char buf[32];
        std::snprintf(buf, sizeof buf, ".%03d winning percentage", v);
        pct.items.push_back(buf);
    }
    m.combos.push_back(pct);
    m.checks.push_back({F::MopUpExtra, bs(7) == 1});
    return m;
}

LayerModel layer7ModelOf(const LeagueData& d, const std::string& sendQueue, const std::string& waiverDiagnosticText)
{
    LayerModel m;
    m.layer = 7;
    const bool open = leagueFlagSet(d, 13);
    const bool career = d.gCareerMode == 1;
    const std::string today =
        d.gTodayIndex >= 0 && d.gTodayIndex <= d.gDayDate.ubound(1) ? d.gDayDate.get(d.gTodayIndex) : std::string();
    const auto holds = [&](const char* month) { return today.find(month) != std::string::npos; };
    std::string picture, label;
    if (open && sendQueue.find('Z') != std::string::npos) {
        picture = "unavailable.png", label = "Dormant - outdated results are loaded";
    } else if (open && (holds("Jul") || holds("Aug"))) {
        picture = "open.png", label = "OPEN - Closes on this Sim Date: Aug 31";
    } else if (open) {
        picture = "open.png", label = "OPEN";
    } else if (!career && holds("Apr")) {
        std::string date;
        const long day = static_cast<long>(valText(fieldOfText(d.gSimDate, 3, ':'))) + 25;
        if (d.gLeagueStructure.get(6, 3) > d.gTodayIndex && day >= 0 && day <= d.gDayDate.ubound(1))
            date = d.gDayDate.get(day);
        picture = "closed.png", label = "CLOSED - Opens on this Sim Date: " + date;
    } else if (!career && holds("Sep")) {
        picture = "closed.png", label = "CLOSED until next season";
    } else if (!career) {
        picture = "closed.png", label = "CLOSED";
    } else if (d.gReserveRoster == "Off") {
        picture = "unavailable.png", label = "CLOSED - Custom Sim League";
    } else {
        picture = "open.png", label = "OPEN - Custom Sim League with Reserve Roster";
    }
    m.texts.push_back({F::WaiverState, label});
    m.pictures.push_back({F::WaiverPicture, "skn\\" + picture});
    const bool rights = d.gExtraPlayerAccess != "N" && valText(fieldOfText(d.gSpecialRights, 7, ',')) > 0;
    m.enabled.push_back({F::WaiverViewPlayers, open});
    m.enabled.push_back({F::WaiverSpecialAccess, open && rights});

    std::string help;
    if (!d.gWaiverSelection.get(1).empty())
        help = fieldOfText(waiverDiagnosticText, 1, '|') + kCrLf + "Drag players up/down to prioritize selections.";
    else if (!career)
        help = std::string("The waiver wire consists of players not taken in the last draft. Waiver pickups are not "
                           "randomized. The season line shown with a checkmark in the database is the season you "
                           "get!") +
               kCrLf + kCrLf +
               "If you are a new owner in a league that allows special player rights, you will have access for a "
               "limited time to additional players when the wire is open. Drag players you want to acquire onto "
               "your selection list. Then specify a maximim number of acquisitions using the trackbars. When several "
               "teams go after the same player, the team with the worst winning percentage gets him.";
    else
        help = "The waiver wire consists of a player set chosen at random when this custom league was created. The "
               "season line shown with a checkmark in the database is the season you get!";
    m.texts.push_back({F::WaiverHelp, help});

    for (int pool = 1; pool <= 12; ++pool)
        if (pool != 5) // pool 5 has no maximum
            m.sliders.push_back({{F::WaiverMaximum, pool}, 0, 3, d.gWaiverMaxByPool.get(pool)});
    return m;
}

LayerModel layer5ModelOf(const LeagueData& d, int selPickRow, const std::function<int(int)>& firstSeasonOf)
{
    LayerModel m;
    m.layer = 5;
    const bool validRow = selPickRow >= 1 && selPickRow <= 20;
    const std::string entry = validRow ? d.gOtfContract.get(selPickRow) : std::string();
    const std::string head = fieldOfText(entry, 1, '|');
    m.pictures.push_back({F::ReservePhoto, fieldOfText(head, 6, ',')});
    TabCombo names{F::ReservePlayers, {}, selPickRow - 1};
    for (int s = 1; s <= 20; ++s) {
        const std::string e = fieldOfText(d.gOtfContract.get(s), 1, '|');
        if (valText(fieldOfText(e, 1, ',')) > 0)
            names.items.push_back(fieldOfText(e, 2, ','));
    }
    m.combos.push_back(names);
    m.focusRow = selPickRow - 1;
    m.combos.push_back({F::ReservePools, {}, -1});

    if (transactionsStateOf(d).state != "OPEN") {
        for (F f : {F::ReserveCareer, F::ReserveCancel, F::ReserveMakeOffer, F::ReserveSignShort, F::ReserveSignLong,
                    F::ReservePoolSearch})
            m.enabled.push_back({f, false});
        return m;
    }
    const ReserveSlotText slot = validRow ? reserveSlotTextOf(d, selPickRow, firstSeasonOf) : ReserveSlotText{};
    m.texts.push_back({F::ReserveStatus, slot.status});
    m.texts.push_back({F::ReserveOptions, slot.options});
    bool makeOffer = false, shortTerm = false, longTerm = false;
    if (slot.text().find("offer") != std::string::npos) {
        makeOffer = true;
    } else {
        const bool insists = valText(fieldOfText(fieldOfText(entry, 2, '|'), 1, '^')) > 0;
        shortTerm = !insists;
        longTerm = true;
    }
    const std::string today =
        d.gTodayIndex >= 0 && d.gTodayIndex <= d.gDayDate.ubound(1) ? d.gDayDate.get(d.gTodayIndex) : std::string();
    if (today.find("Sep") != std::string::npos)
        longTerm = false;
    m.enabled.push_back({F::ReserveCareer, slot.actionEnabled});
    m.enabled.push_back({F::ReserveMakeOffer, makeOffer});
    m.enabled.push_back({F::ReserveSignShort, shortTerm});
    m.enabled.push_back({F::ReserveSignLong, longTerm});
    return m;
}

namespace {

} // namespace

std::string tradeRulesText(const LeagueData& d)
{
    const std::string br = std::string(kCrLf) + kCrLf;
    std::string t = "TRADE RULES AND INFORMATION: PLEASE READ CAREFULLY" + br +
                    "Open Batting Roster Slots: " + std::to_string(openRosterSlotsOf(d, d.gMyTeam, "B")) +
                    "    Open Pitching Roster Slots: " + std::to_string(openRosterSlotsOf(d, d.gMyTeam, "P")) + br;
    const std::string rules[9] = {
        "1. Unsigned players cannot be traded in the final transactions event. If you wish to trade newly-drafted "
        "players in the pre-season, do so earlier! This rule was instituted to prevent accidental removal of "
        "personnel.",
        "2. Since you may not hold more than " + zeroPadded(static_cast<int>(d.brLimit) + 1, 2) + " batters and " +
            zeroPadded(static_cast<int>(d.prLimit) + 1, 2) +
            " pitchers on your roster at the same time, be sure you have "
            "enough space to acquire all incoming players! The league accepts no responsibility for errors of "
            "judgment in this regard and will "
            "not return lost players to your roster. If you need to make more roster space, you can remove dead "
            "weight by checking the box in the 'Manager Controls' window.",
        "3. Once an offer is accepted it cannot be successfully withdrawn. "
        "To avoid problems, always scan for the latest activity on your offers before you try to withdraw "
        "an offer. The Withdraw feature is subject to removal in the future if it causes disputes or other problems.",
        "4. If multiple trades involving the same player are detected, "
        "the sim will select one at random and dispose of all others. The acceptable trade etiquette is to wait for "
        "either "
        "an acceptance or refusal before offering a player to another team. ",
        "5. If an offer has been sent but neither refused nor accepted, the trade will be ignored at run time. Only "
        "accepted offers will transact.",
        "6. Players traded away from your team become ineligible to return to your roster until the following season.",
        "7. Players on type 5 or 6 contracts are not eligible for trade.",
        "8. Depending on the quality and number of your remaining draft picks, you may not be able to trade them "
        "away. If your eligible draft picks list is empty, this is probably why. This policy "
        "is designed to protect the future of your franchise and maintain parity.",
        "9. During the season, trades are transacted AFTER all the games of a given game event are played. "
        "Therefore, you may "
        "play departing players during the same event in which you plan to trade them."};
    for (const std::string& r : rules)
        t += r + br;
    return t;
}

LayerModel layer9ModelOf(const LeagueData& d, const std::string& autoOffersSetting, const std::string& sendQueue)
{
    LayerModel m;
    m.layer = 9;
    m.texts.push_back({F::TradeRules, tradeRulesText(d)});
    if (countMarker(autoOffersSetting, "Yes") == 1)
        m.checks.push_back({F::TradeAutoOffers, true});
    else if (countMarker(autoOffersSetting, "No") == 1)
        m.checks.push_back({F::TradeAutoOffers, false});
    std::string bulletin = "Scan for new offers and get the latest status of existing offers by clicking 'Scan for "
                           "Updated Offers'. To accept or "
                           "refuse an offer, click an existing offer shown in the table below.";
    const bool open = leagueFlagSet(d, 14);
    std::string picture;
    bool closed = false;
    if (open && sendQueue.find('Z') == std::string::npos) {
        picture = "open.png";
    } else if (countMarker(sendQueue, "Z") == 1) {
        picture = "unavailable.png";
    } else if (countMarker(d.gLgSchedule, "Poison") == 1) {
        picture = "unavailable.png", closed = true;
    } else {
        picture = "closed.png", closed = true;
    }
    m.pictures.push_back({F::TradeMarket, "skn\\" + picture});
    if (closed) {
        m.enabled.push_back({F::TradeCreateOffer, false});
        m.enabled.push_back({F::TradeScan, false});
        bulletin = "The trade window is closed during the draft and during the sim months of September - October.";
    }
    m.texts.push_back({F::TradeBulletin, bulletin});
    const std::string note =
        d.gMyTeam >= 1 && d.gMyTeam <= d.gTeamNote.ubound(1) ? d.gTeamNote.get(d.gMyTeam) : std::string();
    m.texts.push_back({F::TradeIneligible, playerNamesOf(d, note)});
    return m;
}

namespace {

std::string myBatterName(const LeagueData& d, int slot)
{
    if (d.gMyTeam < 0 || d.gMyTeam > d.gBatterName.ubound(1) || slot < 0 || slot > d.gBatterName.ubound(2))
        return std::string();
    return d.gBatterName.get(d.gMyTeam, slot);
}

} // namespace

std::vector<int> lineupBatterSlots(const LeagueData& d)
{
    std::vector<int> slots;
    for (int s = 0; s <= d.brLimit; ++s)
        if (myBatterName(d, s) != "OPEN")
            slots.push_back(s);
    return slots;
}

std::vector<std::string> lineupBatterItems(const LeagueData& d)
{
    std::vector<std::string> items;
    for (int s = 0; s <= d.brLimit; ++s) {
        const std::string name = myBatterName(d, s);
        if (name == "OPEN")
            continue;
        const std::size_t blank = name.find(' ');
        std::string item = blank == std::string::npos ? name : name.substr(blank + 1);
        item += ", " + d.gBatterBats.get(d.gMyTeam, s) + " (";
        std::string positions;
        for (int p = 2; p <= 9; ++p)
            if (d.gBatterPosPermit.get(s, p) == 1)
                positions += (positions.empty() ? "" : ",") + std::to_string(p);
        items.push_back(item + positions + ")");
    }
    return items;
}

ParkLookup lineupPlannerParkOf(const LeagueData& d, const GameRows& games, int planDay)
{
    const bool inRange = planDay >= 0 && planDay < static_cast<int>(games.rows.size());
    const std::string row = inRange ? games.rows[planDay] : std::string();
    const int host = inRange && planDay < static_cast<int>(games.hosts.size()) ? games.hosts[planDay] : -1;
    const auto parkOf = [&d](int team) {
        return team >= d.gTeamPark.lbound() && team <= d.gTeamPark.ubound() ? d.gTeamPark.get(team) : std::string();
    };
    ParkLookup p;
    std::string park;
    const bool game = row.find("No Game") == std::string::npos;
    if (game && host > 0) {
        park = parkOf(host);
    } else {
        park = parkOf(d.gMyTeam);
    }
    p.year = static_cast<int>(valText(fieldOfText(park, 2, ',')));
    p.league = static_cast<int>(valText(fieldOfText(park, 3, ',')));
    p.city = static_cast<int>(valText(fieldOfText(park, 4, ',')));
    p.n = (game && host > 0) ? (p.league > 6 ? 1 : 0) : 1;
    return p;
}

LayerModel layer4ModelOf(const LeagueData& d, const LineupPlannerInputs& in)
{
    LayerModel m;
    m.layer = 4;
    m.checks.push_back({F::LineupAutoStart, valText(in.startFlag) == 1});
    m.checks.push_back({F::LineupAutoActivate, valText(in.activateFlag) == 1});

    const int mode = d.gLineupPlanMode;
    m.checks.push_back({F::PlanHomeAway, mode == 0});
    m.checks.push_back({F::PlanLeftRight, mode == 1});
    m.checks.push_back({F::PlanSimGenerated, mode != 0 && mode != 1});
    const char* headA = mode == 0 ? "At Home" : mode == 1 ? "Versus LHP" : "N/A";
    const char* headB = mode == 0 ? "On the Road" : mode == 1 ? "Versus RHP" : "N/A";
    m.texts.push_back({F::LineupHeaderA, headA});
    m.texts.push_back({F::LineupHeaderB, headB});
    const int rpl = d.gBullpenSetting.get(18);
    if (rpl == 0 || rpl == 1)
        m.checks.push_back({F::DistributeRpl, rpl == 0});

    const std::vector<std::string> batters = lineupBatterItems(d);
    std::vector<std::string> positions = {"?", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    const bool dh = d.gDesignatedHitter == "Y";
    if (dh)
        positions.push_back("DH");

    const std::vector<int> slots = lineupBatterSlots(d);
    const auto batterSelection = [&](int slot, int pos) {
        if ((slot == 0 && pos == 0) || slot < 0)
            return -1;
        const auto at = std::find(slots.begin(), slots.end(), slot);
        return at == slots.end() ? -1 : static_cast<int>(at - slots.begin());
    };
    // an entry with its batter but no position shows the list's item for no
    // position, "?", as the owner chose it; a wholly empty entry shows nothing
    const auto positionSelection = [&](int pos, bool batterShown) {
        if (pos < 1)
            return batterShown ? 0 : -1;
        return pos > static_cast<int>(positions.size()) ? -1 : pos - 1;
    };
    const auto entry = [&](int order, LineupColumn column, bool fill, int slot, int pos) {
        const TabKey batter{F::LineupBatter, order, column}, position{F::LineupPosition, order, column};
        if (!fill) {
            m.combos.push_back({batter, {}, -1});
            m.combos.push_back({position, {}, -1});
            return;
        }
        const int chosen = batterSelection(slot, pos);
        m.combos.push_back({batter, batters, chosen});
        m.combos.push_back({position, positions, positionSelection(pos, chosen >= 0)});
    };
    const bool split = mode == 0 || mode == 1;
    const int sitA = mode == 1 ? 3 : 1, sitB = mode == 1 ? 4 : 2;
    const int day = in.planDay;
    const bool dayInRange = day >= 0 && day <= 15;
    for (int o = 1; o <= 9; ++o) {
        const bool ninth = o == 9;
        const bool splitFill = split && (!ninth || dh);
        const bool dailyFill = dayInRange && (!ninth || dh);
        entry(o, LineupColumn::SplitA, splitFill, splitFill ? d.gLineupSlot.get(sitA, o) : 0,
              splitFill ? d.gLineupPos.get(sitA, o) : 0);
        entry(o, LineupColumn::SplitB, splitFill, splitFill ? d.gLineupSlot.get(sitB, o) : 0,
              splitFill ? d.gLineupPos.get(sitB, o) : 0);
        entry(o, LineupColumn::Daily, dailyFill, dailyFill ? d.gLineupPlanSlot.get(day, o) : 0,
              dailyFill ? d.gLineupPlanPos.get(day, o) : 0);
    }
    if (dh)
        for (LineupColumn c : {LineupColumn::SplitA, LineupColumn::SplitB, LineupColumn::Daily})
            for (F f : {F::LineupBatter, F::LineupPosition})
                m.enabled.push_back({{f, 9, c}, true});

    // the planner offers the daily rows the team file keeps
    const int days = lastPlannerRow(diagGamesToCheckOf(d, 2));
    m.sliders.push_back({F::LineupDay, 0, days, day});

    // the game panel of the shown row
    const int rows = static_cast<int>(in.games.rows.size());
    const std::string line = day >= 0 && day < rows ? in.games.rows[day] : std::string();
    const int host = day >= 0 && day < static_cast<int>(in.games.hosts.size()) ? in.games.hosts[day] : -1;
    const bool game = line.find("No Game") == std::string::npos;
    const std::string starter = day + 1 >= d.gScoutStarter.lbound(2) && day + 1 <= d.gScoutStarter.ubound(2) &&
                                        d.gMyTeam >= d.gScoutStarter.lbound(1) &&
                                        d.gMyTeam <= d.gScoutStarter.ubound(1)
                                    ? d.gScoutStarter.get(d.gMyTeam, day + 1)
                                    : std::string();
    if (countMarker(in.parkRow, ".jpg") == 1)
        m.pictures.push_back({F::ParkPicture, "xgr\\" + fieldOfText(in.parkRow, 2, '|')});
    else
        m.pictures.push_back({F::ParkPicture, ""});
    const std::string date = fieldOfText(line, 1, ',');
    if (game) {
        m.texts.push_back({F::Ballpark, fieldOfText(fieldOfText(line, 5, ','), 1, '|')});
        m.texts.push_back({F::OpposingStarter, fieldOfText(starter, 3, ',') + ", " + fieldOfText(starter, 4, ',')});
        m.texts.push_back({F::StartStatus, fieldOfText(starter, 5, ',')});
        m.texts.push_back(
            {F::Opponent, std::string(host == d.gMyTeam ? "HOME, VS " : "AWAY, VS ") + fieldOfText(starter, 2, ',')});
        const std::string factors = fieldOfText(line, 2, '|');
        m.texts.push_back({F::HomeRunFactorLeft, "LF-HR: " + fieldOfText(factors, 2, ',')});
        m.texts.push_back({F::ParkFactor, "TPF: " + fieldOfText(factors, 1, ',')});
        m.texts.push_back({F::HomeRunFactorRight, "RF-HR: " + fieldOfText(factors, 3, ',')});
    } else {
        m.texts.push_back({F::Ballpark, "NO GAME TODAY"});
        for (F f : {F::OpposingStarter, F::StartStatus, F::Opponent, F::HomeRunFactorLeft, F::ParkFactor,
                    F::HomeRunFactorRight})
            m.texts.push_back({f, ""});
    }

    // the copy list
    TabCombo copy{F::CopyFrom, {}, 0};
    for (int i = 0; i <= days && i < 15 && d.gTodayIndex + i <= 211; ++i) {
        std::string item = fieldOfText(i < rows ? in.games.rows[i] : std::string(), 1, ',');
        const int s1 = d.gLineupPlanSlot.get(i, 1), s2 = d.gLineupPlanSlot.get(i, 2);
        if (s1 >= 0 && s1 <= d.brLimit && s2 >= 0 && s2 <= d.brLimit && d.gLineupPlanPos.get(i, 1) > 0)
            item += " " + myBatterName(d, s1) + ".." + myBatterName(d, s2);
        copy.items.push_back(item);
    }
    if (copy.items.empty())
        copy.selected = -1;
    m.combos.push_back(copy);

    m.texts.push_back({F::DailyTitle, upperAscii(date) + (game ? " Lineup " : " - NO GAME TODAY!")});
    m.texts.push_back({F::CopyLabel, "Copy " + date + " lineup from this day:"});
    m.texts.push_back({F::DayDate, date});
    m.texts.push_back({F::LineupDiagnostic, fieldOfText(in.diagnosticText, 1, '|')});
    return m;
}


namespace {

std::string registryValue(const char* name) { return regReadString(HKEY_CURRENT_USER, kProgramKey, name); }

LayerModel layerModel(int layer, const LayerFillContext& ctx)
{
    switch (layer) {
    case 1: {
        LayerModel m = layer1ModelOf(gLeague, std::string());
        const std::string diag = diagnostics(2, 0, 0).text;
        for (TabText& t : m.texts)
            if (t.key == TabKey(F::RotationMessage))
                t.text += fieldOfText(diag, 1, '|');
        return m;
    }
    case 2:
        return layer2ModelOf(gLeague);
    case 3:
        return layer3ModelOf(gLeague);
    case 4: {
        LineupPlannerInputs in;
        in.startFlag = registryValue("lu_start_flag");
        in.activateFlag = registryValue("lu_activate_flag");
        in.games = loadedGameRows();
        in.planDay = gLineupPlanDay;
        if (ctx.parkRowOf)
            in.parkRow = ctx.parkRowOf(lineupPlannerParkOf(gLeague, in.games, in.planDay));
        in.diagnosticText = ctx.lineupCheck ? ctx.lineupCheck->panelText()
                                            : lineupDiagnostic(true, diagGamesToCheckOf(gLeague, 2)).panelText();
        return layer4ModelOf(gLeague, in);
    }
    case 5: {
        const std::function<int(int)> none = [](int) { return 0; };
        return layer5ModelOf(gLeague, gSelPickRow, ctx.firstSeasonOf ? ctx.firstSeasonOf : none);
    }
    case 6:
        return layer6ModelOf(gLeague, gSelBatterSlot, gSelPitcherSlot);
    case 7:
        return layer7ModelOf(gLeague, ctx.sendQueue, waiverDiagnostic(0).text);
    case 8: {
        LayerModel m = layer8ModelOf(gLeague, registryValue("draflimits_auto"), ctx.regularChecked,
                                     ctx.supplementalChecked);
        if (m.draftLimitsAuto >= 0)
            gDraftLimitsAuto = m.draftLimitsAuto;
        return m;
    }
    case 9:
        return layer9ModelOf(gLeague, ctx.autoOffers, ctx.sendQueue);
    default: {
        LayerModel m;
        m.layer = layer;
        return m;
    }
    }
}

} // namespace

LayerModel Form4_LayerFill(int layer, const LayerFillContext& ctx)
{
    LayerModel empty;
    empty.layer = layer;
    return trapErrors("Form4_LayerFill", empty, [&] { return layerModel(layer, ctx); });
}
