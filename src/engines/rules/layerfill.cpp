#include "engines/rules/layerfill.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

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

constexpr const char* kCrLf = "\r\n";

template <typename T>
const T* findIn(const std::vector<T>& v, int control)
{
    for (const T& x : v)
        if (x.control == control)
            return &x;
    return nullptr;
}

int roundedValue(const std::string& text) { return static_cast<int>(std::lround(valText(text))); }

} // namespace

const ControlText* findText(const LayerModel& m, int control) { return findIn(m.texts, control); }
const ControlCombo* findCombo(const LayerModel& m, int control) { return findIn(m.combos, control); }
const ControlSlider* findSlider(const LayerModel& m, int control) { return findIn(m.sliders, control); }
const ControlFlag* findCheck(const LayerModel& m, int control) { return findIn(m.checks, control); }
const ControlFlag* findEnabled(const LayerModel& m, int control) { return findIn(m.enabled, control); }

LayerModel layer3ModelOf(const LeagueData& d)
{
    LayerModel m;
    m.layer = 3;
    for (int c : {400, 405, 410, 455, 460, 465, 470, 475, 480, 485, 490, 495})
        m.colours.push_back({c, 101, 114});
    m.texts.push_back({520, "Active Roster Size:" + numText(activeRosterOf(d, d.gMyTeam))});
    m.sliders.push_back({405, 11, 24, d.gConcedeTieInning});
    m.sliders.push_back({400, 0, 9, d.gPitchTendency3});
    m.sliders.push_back({410, 0, 9, d.gPitchTendency4});
    m.combos.push_back({445,
                        {"Computer", "Only for a tie at home (9th)", "Tie at home, insurance (8th/9th)",
                         "Tie at home, insurance, general strategy"},
                        d.gPitchSetting2});
    const int order[9] = {475, 480, 485, 455, 460, 465, 495, 470, 490};
    for (int i = 0; i < 9; ++i) {
        const int c = order[i];
        const int max = (c == 475 || c == 455 || c == 495) ? 18 : 9;
        m.sliders.push_back({c, 1, max, roundedValue(d.gStrategyText.get(i))});
    }
    return m;
}

LayerModel layer6ModelOf(const LeagueData& d, int selBatter, int selPitcher)
{
    LayerModel m;
    m.layer = 6;
    ControlCombo batters{1220, {}, selBatter}, pitchers{1250, {}, selPitcher};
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
    m.texts.push_back({1235, abbreviations});

    std::string notes = std::string("Notifications:") + kCrLf + kCrLf;
    if (valText(fieldOfText(d.gRandomizeRequests, 3, '|')) > 0)
        notes += "Randomize request for " + fieldOfText(d.gRandomizeRequests, 2, '|') + " awaits action." + kCrLf;
    notes += contractPhaseNotice(d.gLeagueSetting.get(1));
    notes += std::string(kCrLf) + kCrLf +
             "Your current salary commitments (excluding unsigned computer draftees) for this season are running at "
             "the rate of " +
             thousandsMaskText(static_cast<long long>(std::floor(salaryCommitmentsOf(d, d.gMyTeam)))) + " units.";
    m.texts.push_back({1230, notes});
    return m;
}

std::string draftLimitLabel(int pool, int limit) { return gPoolCode.value(pool) + " - " + std::to_string(limit); }

LayerModel layer8ModelOf(LeagueData& d, const std::string& registryAuto, bool regularChecked,
                         bool supplementalChecked)
{
    LayerModel m;
    m.layer = 8;
    m.checks.push_back({1680, valText(registryAuto) > 0});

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
    m.texts.push_back({1675, info});

    for (int p : {1, 2, 3, 4})
        m.colours.push_back({draftLimitSlider(p), 101, 112});
    for (int p = 6; p <= 12; ++p)
        m.colours.push_back({draftLimitSlider(p), 103, 114});
    if (!regularChecked && !supplementalChecked)
        m.checks.push_back({1535, true});
    const bool supplemental = d.gUseSupplementalDraft == "Y";
    m.enabled.push_back({1540, supplemental});
    m.enabled.push_back({1545, supplemental});

    const std::string seedText = fieldOfText(draftSeedTextOf(d), 1, '|');
    ControlCombo units{1545, {}, 0};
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
    m.texts.push_back({1515, fieldOfText(m.limits.text, 1, '|')});

    for (int p = 1; p <= 12; ++p) {
        if (p == 5)
            continue;
        const int limit = d.gDraftPoolLimit.get(p);
        m.sliders.push_back({draftLimitSlider(p), 0, 6, limit});
        m.texts.push_back({-draftLimitSlider(p), draftLimitLabel(p, limit)});
    }
    if (d.gCareerMode == 1)
        m.enabled.push_back({1510, false});
    return m;
}

LayerModel layer1ModelOf(const LeagueData& d, const std::string& rotationDiagnostic)
{
    LayerModel m;
    m.layer = 1;
    const int mode = d.gRotationMode.get(d.gMyTeam);
    if (mode == 1) {
        m.checks.push_back({105, true});
        m.checks.push_back({110, false});
    } else if (mode == 4) {
        m.checks.push_back({105, false});
        m.checks.push_back({110, true});
    }
    m.sliders.push_back({115, 3, 11, d.gRotationSize.get(d.gMyTeam)});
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
    m.texts.push_back({170, help});
    return m;
}

LayerModel layer2ModelOf(const LeagueData& d)
{
    LayerModel m;
    m.layer = 2;
    m.texts.push_back({325, "Active Roster Size:" + numText(activeRosterOf(d, d.gMyTeam))});
    struct Role {
        int slot, title;
        const char* simText;
        const char* mark;
        std::vector<int> controls;
    };
    const Role roles[] = {{d.gSetUpSlot, 250, "Set-Up (Sim Controlled)", " (SU)", {245, 255, 265}},
                          {d.gCloserSlot, 260, "Closer (Sim Controlled)", " (CL)", {280, 285, 290, 295, 275}},
                          {d.gMopUpSlot, 270, "Mop-Up (Sim Controlled)", " (MU)", {190, 195, 205, 320}}};
    for (const Role& r : roles) {
        // a slot outside the pitcher slots (18 is "none") leaves the role to the sim
        const bool sim = r.slot < 0 || r.slot > 17;
        m.colours.push_back({r.title, sim ? 16 : 15, -1});
        m.texts.push_back({r.title, sim ? std::string(r.simText) : d.gPitcherName.get(d.gMyTeam, r.slot) + r.mark});
        for (int c : r.controls)
            m.enabled.push_back({c, !sim});
    }
    const auto bs = [&](int i) { return static_cast<int>(d.gBullpenSetting.get(i)); };
    m.sliders.push_back({185, 0, 9, d.gPitchTendency1});
    m.checks.push_back({240, bs(8) == 1});
    m.combos.push_back({245, {"Computer", "1 Inning before Closer", "2 Innings before Closer"}, bs(13)});
    m.combos.push_back({255,
                        {"Computer", "At least 1 Earned Run", "At least 2 Earned Runs", "At least 3 Earned Runs",
                         "At least 4 Earned Runs"},
                        bs(14)});
    m.checks.push_back({265, bs(15) == 1});
    ControlCombo outs{280, {"Computer", "1 Out Remaining"}, bs(11)};
    for (int i = 2; i <= 9; ++i)
        outs.items.push_back(std::to_string(i) + " Outs Remaining");
    m.combos.push_back(outs);
    ControlCombo numbers{285, {"Computer"}, bs(12)};
    for (int i = 1; i <= 18; ++i)
        numbers.items.push_back(std::to_string(i));
    m.combos.push_back(numbers);
    ControlCombo lead{290, {"No"}, bs(10) <= 0 ? 0 : bs(10) - 3};
    for (int i = 4; i <= 9; ++i)
        lead.items.push_back("Yes, if winning by " + std::to_string(i) + " runs or less");
    m.combos.push_back(lead);
    m.combos.push_back({295,
                        {"No, pitches only with a lead", "Yes, if tied or behind by 1 run",
                         "Yes, if tied or behind by 1-2 runs", "Yes, if tied or behind by 1-3 runs"},
                        bs(9) <= -1 ? 0 : bs(9)});
    m.checks.push_back({275, bs(3) == 1});
    m.combos.push_back({205, {"2nd", "3rd", "4th", "5th", "6th", "7th"}, bs(4) - 1});
    ControlCombo runs{190, {}, bs(5) - 1};
    for (int i = 2; i <= 9; ++i)
        runs.items.push_back(std::to_string(i) + " runs");
    m.combos.push_back(runs);
    ControlCombo pct{195, {}, (bs(6) - 200) / 25};
    for (int v = 200; v <= 675; v += 25) {
        char buf[32];
        std::snprintf(buf, sizeof buf, ".%03d winning percentage", v);
        pct.items.push_back(buf);
    }
    m.combos.push_back(pct);
    m.checks.push_back({320, bs(7) == 1});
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
    m.texts.push_back({1385, label});
    m.pictures.push_back({1480, "skn\\" + picture});
    const bool rights = d.gExtraPlayerAccess != "N" && valText(fieldOfText(d.gSpecialRights, 7, ',')) > 0;
    m.enabled.push_back({1465, open});
    m.enabled.push_back({1470, open && rights});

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
    m.texts.push_back({1360, help});

    const std::pair<int, int> bars[] = {{1335, 1}, {1340, 2}, {1345, 3},  {1350, 4},  {1400, 6}, {1410, 7},
                                        {1420, 8}, {1430, 9}, {1440, 10}, {1450, 11}, {1460, 12}};
    for (const auto& [control, pool] : bars)
        m.sliders.push_back({control, 0, 3, d.gWaiverMaxByPool.get(pool)});
    return m;
}

LayerModel layer5ModelOf(const LeagueData& d, int selPickRow, const std::function<int(int)>& firstSeasonOf)
{
    LayerModel m;
    m.layer = 5;
    const bool validRow = selPickRow >= 1 && selPickRow <= 20;
    const std::string entry = validRow ? d.gOtfContract.get(selPickRow) : std::string();
    const std::string head = fieldOfText(entry, 1, '|');
    m.pictures.push_back({1140, fieldOfText(head, 6, ',')});
    ControlCombo names{1185, {}, selPickRow - 1};
    for (int s = 1; s <= 20; ++s) {
        const std::string e = fieldOfText(d.gOtfContract.get(s), 1, '|');
        if (valText(fieldOfText(e, 1, ',')) > 0)
            names.items.push_back(fieldOfText(e, 2, ','));
    }
    m.combos.push_back(names);
    m.focusRow = selPickRow - 1;
    m.combos.push_back({1205, {}, -1});

    if (transactionsStateOf(d).state != "OPEN") {
        for (int c : {1145, 1180, 1160, 1165, 1170, 1175})
            m.enabled.push_back({c, false});
        return m;
    }
    const ReserveSlotText slot = validRow ? reserveSlotTextOf(d, selPickRow, firstSeasonOf) : ReserveSlotText{};
    m.texts.push_back({1150, slot.status});
    m.texts.push_back({1190, slot.options});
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
    m.enabled.push_back({1145, slot.actionEnabled});
    m.enabled.push_back({1160, makeOffer});
    m.enabled.push_back({1165, shortTerm});
    m.enabled.push_back({1170, longTerm});
    return m;
}

namespace {

int occurrences(const std::string& text, const std::string& part)
{
    if (part.empty())
        return 0;
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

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
    m.texts.push_back({1775, tradeRulesText(d)});
    if (occurrences(autoOffersSetting, "Yes") == 1)
        m.checks.push_back({1790, true});
    else if (occurrences(autoOffersSetting, "No") == 1)
        m.checks.push_back({1790, false});
    std::string bulletin = "Scan for new offers and get the latest status of existing offers by clicking 'Scan for "
                           "Updated Offers'. To accept or "
                           "refuse an offer, click an existing offer shown in the table below.";
    const bool open = leagueFlagSet(d, 14);
    std::string picture;
    bool closed = false;
    if (open && sendQueue.find('Z') == std::string::npos) {
        picture = "open.png";
    } else if (occurrences(sendQueue, "Z") == 1) {
        picture = "unavailable.png";
    } else if (occurrences(d.gLgSchedule, "Poison") == 1) {
        picture = "unavailable.png", closed = true;
    } else {
        picture = "closed.png", closed = true;
    }
    m.pictures.push_back({1820, "skn\\" + picture});
    if (closed) {
        m.enabled.push_back({1780, false});
        m.enabled.push_back({1765, false});
        bulletin = "The trade window is closed during the draft and during the sim months of September - October.";
    }
    m.texts.push_back({1755, bulletin});
    const std::string note =
        d.gMyTeam >= 1 && d.gMyTeam <= d.gTeamNote.ubound(1) ? d.gTeamNote.get(d.gMyTeam) : std::string();
    m.texts.push_back({1800, playerNamesOf(d, note)});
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
    m.checks.push_back({1000, valText(in.startFlag) == 1});
    m.checks.push_back({1005, valText(in.activateFlag) == 1});

    const int mode = d.gLineupPlanMode;
    m.checks.push_back({605, mode == 0});
    m.checks.push_back({610, mode == 1});
    m.checks.push_back({755, mode != 0 && mode != 1});
    const char* headA = mode == 0 ? "At Home" : mode == 1 ? "Versus LHP" : "N/A";
    const char* headB = mode == 0 ? "On the Road" : mode == 1 ? "Versus RHP" : "N/A";
    m.texts.push_back({730, headA});
    m.texts.push_back({750, headB});
    const int rpl = d.gBullpenSetting.get(18);
    if (rpl == 0 || rpl == 1)
        m.checks.push_back({720, rpl == 0});

    const std::vector<std::string> batters = lineupBatterItems(d);
    std::vector<std::string> positions = {"?", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    const bool dh = d.gDesignatedHitter == "Y";
    if (dh)
        positions.push_back("DH");

    const int batA[9] = {565, 570, 575, 580, 590, 595, 600, 615, 925};
    const int posA[9] = {880, 875, 870, 865, 860, 855, 850, 845, 930};
    const int batB[9] = {620, 625, 630, 635, 640, 645, 680, 710, 935};
    const int posB[9] = {920, 915, 910, 905, 900, 895, 890, 885, 940};
    const int batD[9] = {800, 795, 790, 785, 780, 775, 770, 765, 945};
    const int posD[9] = {835, 840, 830, 825, 820, 815, 810, 805, 950};

    const std::vector<int> slots = lineupBatterSlots(d);
    const auto batterSelection = [&](int slot, int pos) {
        if ((slot == 0 && pos == 0) || slot < 0)
            return -1;
        const auto at = std::find(slots.begin(), slots.end(), slot);
        return at == slots.end() ? -1 : static_cast<int>(at - slots.begin());
    };
    const auto positionSelection = [&](int pos) {
        return pos < 1 || pos > static_cast<int>(positions.size()) ? -1 : pos - 1;
    };
    const auto entry = [&](int batC, int posC, bool fill, int slot, int pos) {
        if (!fill) {
            m.combos.push_back({batC, {}, -1});
            m.combos.push_back({posC, {}, -1});
            return;
        }
        m.combos.push_back({batC, batters, batterSelection(slot, pos)});
        m.combos.push_back({posC, positions, positionSelection(pos)});
    };
    const bool split = mode == 0 || mode == 1;
    const int sitA = mode == 1 ? 3 : 1, sitB = mode == 1 ? 4 : 2;
    const int day = in.planDay;
    const bool dayInRange = day >= 0 && day <= 15;
    for (int o = 1; o <= 9; ++o) {
        const bool ninth = o == 9;
        const bool splitFill = split && (!ninth || dh);
        const bool dailyFill = dayInRange && (!ninth || dh);
        entry(batA[o - 1], posA[o - 1], splitFill, splitFill ? d.gLineupSlot.get(sitA, o) : 0,
              splitFill ? d.gLineupPos.get(sitA, o) : 0);
        entry(batB[o - 1], posB[o - 1], splitFill, splitFill ? d.gLineupSlot.get(sitB, o) : 0,
              splitFill ? d.gLineupPos.get(sitB, o) : 0);
        entry(batD[o - 1], posD[o - 1], dailyFill, dailyFill ? d.gLineupPlanSlot.get(day, o) : 0,
              dailyFill ? d.gLineupPlanPos.get(day, o) : 0);
    }
    if (dh)
        for (int c : {925, 930, 935, 940, 945, 950})
            m.enabled.push_back({c, true});

    // the planner offers the daily rows the team file keeps
    const int days = lastPlannerRow(diagGamesToCheckOf(d, 2));
    m.sliders.push_back({725, 0, days, day});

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
    if (occurrences(in.parkRow, ".jpg") == 1)
        m.pictures.push_back({1115, "xgr\\" + fieldOfText(in.parkRow, 2, '|')});
    else
        m.pictures.push_back({1115, ""});
    const std::string date = fieldOfText(line, 1, ',');
    if (game) {
        m.texts.push_back({1110, fieldOfText(fieldOfText(line, 5, ','), 1, '|')});
        m.texts.push_back({1075, fieldOfText(starter, 3, ',') + ", " + fieldOfText(starter, 4, ',')});
        m.texts.push_back({1070, fieldOfText(starter, 5, ',')});
        m.texts.push_back(
            {1095, std::string(host == d.gMyTeam ? "HOME, VS " : "AWAY, VS ") + fieldOfText(starter, 2, ',')});
        const std::string factors = fieldOfText(line, 2, '|');
        m.texts.push_back({1080, "LF-HR: " + fieldOfText(factors, 2, ',')});
        m.texts.push_back({1085, "TPF: " + fieldOfText(factors, 1, ',')});
        m.texts.push_back({1090, "RF-HR: " + fieldOfText(factors, 3, ',')});
    } else {
        m.texts.push_back({1110, "NO GAME TODAY"});
        for (int c : {1075, 1070, 1095, 1080, 1085, 1090})
            m.texts.push_back({c, ""});
    }

    // the copy list
    ControlCombo copy{995, {}, 0};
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

    m.texts.push_back({760, upperAscii(date) + (game ? " Lineup " : " - NO GAME TODAY!")});
    m.texts.push_back({1010, "Copy " + date + " lineup from this day:"});
    m.texts.push_back({1100, date});
    m.texts.push_back({585, fieldOfText(in.diagnosticText, 1, '|')});
    return m;
}


namespace {

std::string registryValue(const char* name) { return regReadString(HKEY_CURRENT_USER, kProgramKey, name); }

GameRows loadedGameRows()
{
    GameRows games;
    for (long i = gGameCheckList.lbound(); i <= gGameCheckList.ubound(); ++i) {
        const std::string row = gGameCheckList.get(i);
        if (row.empty())
            break;
        games.rows.push_back(row);
        games.hosts.push_back(gGameCheckHost.get(i));
    }
    return games;
}

LayerModel layerModel(int layer, const LayerFillContext& ctx)
{
    switch (layer) {
    case 1: {
        LayerModel m = layer1ModelOf(gLeague, std::string());
        const std::string diag = diagnostics(2, 0, 0).text;
        for (ControlText& t : m.texts)
            if (t.control == 170)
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
        in.diagnosticText = lineupDiagnostic(true, diagGamesToCheckOf(gLeague, 2)).text();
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
