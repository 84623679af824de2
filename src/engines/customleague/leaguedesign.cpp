// The design file of the custom league designer, the owner's team in
// challenge mode and the small helpers of the team slot designer.
#include "engines/customleague/leaguedesign.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "engines/customleague/scheduletemplates.h"
#include "frame/startup.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

const std::vector<std::string> kDesignRplLimits = {"105", "110", "115", "120", "125",
                                                   "130", "140", "150", "200"};

// ---- Slot fields --------------------------------------------------------------------

SlotRef slotOfField(int control)
{
    if (control >= kSlotField4x6First && control <= kSlotField4x6First + 5 * (kDesignSlots4x6 - 1) &&
        (control - kSlotField4x6First) % 5 == 0)
        return {1, (control - kSlotField4x6First) / 5 + 1};
    if (control >= kSlotField2x8First && control <= kSlotField2x8First + 5 * (kDesignSlots2x8 - 1) &&
        (control - kSlotField2x8First) % 5 == 0)
        return {2, (control - kSlotField2x8First) / 5 + 1};
    return {};
}

int slotField(int layout, int slot)
{
    if (layout == 1 && slot >= 1 && slot <= kDesignSlots4x6)
        return kSlotField4x6First + 5 * (slot - 1);
    if (layout == 2 && slot >= 1 && slot <= kDesignSlots2x8)
        return kSlotField2x8First + 5 * (slot - 1);
    return 0;
}

int slotField(SlotRef slot) { return slotField(slot.layout, slot.slot); }

std::string slotText(const LeagueDesign& design, SlotRef r)
{
    if (slotField(r) == 0)
        return "";
    return r.layout == 1 ? design.slots4x6[static_cast<size_t>(r.slot - 1)]
                         : design.slots2x8[static_cast<size_t>(r.slot - 1)];
}

void setSlotText(LeagueDesign& design, SlotRef r, const std::string& text)
{
    if (slotField(r) == 0)
        return;
    (r.layout == 1 ? design.slots4x6[static_cast<size_t>(r.slot - 1)]
                   : design.slots2x8[static_cast<size_t>(r.slot - 1)]) = text;
}

std::vector<SlotRef> layoutSlots(int layout)
{
    std::vector<SlotRef> all;
    const int n = layout == 1 ? kDesignSlots4x6 : layout == 2 ? kDesignSlots2x8 : 0;
    for (int s = 1; s <= n; ++s)
        all.push_back({layout, s});
    return all;
}

std::string slotFieldText(const LeagueDesign& design, int control) { return slotText(design, slotOfField(control)); }

void setSlotFieldText(LeagueDesign& design, int control, const std::string& text)
{
    setSlotText(design, slotOfField(control), text);
}

std::string slotCaption(const std::string& slotText)
{
    const size_t cut = gDesignerBuffer.empty() ? std::string::npos : slotText.find(gDesignerBuffer);
    return trimBlanks(cut == std::string::npos ? slotText : slotText.substr(0, cut));
}

SlotColours slotColours(const LeagueDesign& design, SlotRef r)
{
    const int control = slotField(r);
    if (design.challengeMode == 1 && control != 0 && control == design.challengeTeamControl)
        return {600, 38};
    return {600, r.slot % 2 == 1 ? 780 : 781};
}

SlotColours slotFieldColours(const LeagueDesign& design, int control)
{
    return slotColours(design, slotOfField(control));
}

// ---- The owner's team in challenge mode -----------------------------------------

void challengeTeamSelect(LeagueDesign& design, SlotRef r)
{
    if (design.challengeMode == 0 || slotField(r) == 0 || trimBlanks(slotText(design, r)).empty())
        return;
    design.challengeTeamSlot = r.slot;
    design.challengeTeamControl = slotField(r); // the file keeps the owner's team by its field
}

void challengeTeamSelect(LeagueDesign& design, int control) { challengeTeamSelect(design, slotOfField(control)); }

void challengeTeamClear(LeagueDesign& design)
{
    design.challengeTeamSlot = 0;
    design.challengeTeamControl = 0;
}

std::string challengeTeamCaption(const LeagueDesign& design)
{
    if (design.challengeMode != 1)
        return "";
    const std::string name =
        design.challengeTeamControl != 0 ? slotCaption(slotFieldText(design, design.challengeTeamControl)) : "";
    if (!name.empty())
        return "Your team: " + name + "|" + "Click another team to change selection.";
    return std::string("Click a team above to manage it.") + "|" + "The AI will manage all other teams.";
}

// ---- The team slot designer --------------------------------------------------------

std::string slotDesignerCaption(const std::string& alias, int layout, int slot)
{
    std::string text = upperAscii(alias) + "|";
    if (layout == 1)
        text += slot >= 1 && slot <= 6 ? "AL EAST " : slot >= 7 && slot <= 12 ? "AL WEST " : slot >= 13 && slot <= 18 ? "NL EAST " : "NL WEST ";
    else if (layout == 2)
        text += slot >= 1 && slot <= 8 ? "AL " : slot >= 9 && slot <= 16 ? "NL " : "";
    return text + "\x95" + " SLOT " + std::to_string(slot);
}

std::string slotRosterEntry(const std::string& entry, const std::string& position)
{
    static const char* const kCodes[] = {"P",  "C",  "1B",  "2B",  "3B", "SS",  "OF", "LF",
                                         "CF", "RF", "OEB", "SSP", "RP", "OEP", "SP"};
    std::string code = trimBlanks(numberedField(entry, 2, ','));
    for (const char* c : kCodes)
        if (code == c) {
            code = position;
            break;
        }
    return numberedField(entry, 1, ',') + ", " + code + gDesignerBuffer + ", " + numberedField(entry, 3, ',');
}

std::vector<std::string> slotRosterEntries(const std::string& roster)
{
    std::vector<std::string> entries = roster.empty() ? std::vector<std::string>{} : splitText(roster, '|');
    entries.resize(kRosterEntries);
    return entries;
}

std::string slotRosterText(const std::vector<std::string>& entries)
{
    std::string text;
    for (const auto& e : entries)
        text += e + "|";
    while (!text.empty() && text.back() == '|')
        text.pop_back();
    return text;
}

// ---- The file -----------------------------------------------------------------------

namespace {


// The value of a labelled line: between its first and second ":", leading
// blanks removed.
std::string labelValue(const std::string& line)
{
    return trimLeadingBlanks(numberedField(line, 2, ':'));
}

// A whole number of a line; one past an int's range (an edited or damaged
// file) is no value, as a blank is.
int wholeValue(const std::string& text)
{
    const double v = roundHalfEven(valText(text));
    if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()))
        return 0;
    return static_cast<int>(v);
}

// Lines of a text, CR LF or LF ended; a last line without an end counts.
class LineReader {
public:
    explicit LineReader(const std::string& text) : text_(text) {}
    bool next(std::string& line)
    {
        if (at_ >= text_.size())
            return false;
        size_t end = text_.find('\n', at_);
        if (end == std::string::npos)
            end = text_.size();
        line = text_.substr(at_, end - at_);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        at_ = end + 1;
        return true;
    }
    bool atEnd() const { return at_ >= text_.size(); }

private:
    const std::string& text_;
    size_t at_ = 0;
};

void resetChallenge(LeagueDesign& design)
{
    challengeTeamClear(design);
    design.challengeMode = 0;
    design.challengeAiLevel = 0;
}

// The stored name's template at the position it has in the schedule box of
// `teams` (the box holds the rows of `divisions` divisions), or "".
std::string scheduleChoice(int teams, int divisions, const std::string& stored)
{
    const int n = wholeValue(scheduleTemplates(teams, 0, "X", stored, 0));
    if (n < 1 || n > wholeValue(scheduleTemplates(teams, 0, "N", "", divisions)))
        return "";
    return scheduleTemplates(teams, n, "L", "", divisions);
}

} // namespace

std::string leagueDesignText(LeagueDesign& design, const std::function<std::string()>& freshName,
                             const SlotDesignerEdit* editing)
{
    design.environment = design.environmentChoice;
    if (design.leagueName.empty() && freshName)
        design.leagueName = freshName();
    if (editing && editing->slot >= 1 && editing->slot <= kDesignSlots4x6) {
        const auto s = static_cast<size_t>(editing->slot);
        design.slotRoster[s] = slotRosterText(editing->roster);
        design.slotTeamName[s] = editing->teamName;
        design.slotPark[s] = trimTrailingBlanks(editing->park);
    }
    bool openOtf = false;
    for (int i = 1; i <= kDesignSlots4x6; ++i)
        if (!design.slotTeamName[static_cast<size_t>(i)].empty() && !design.slotPark[static_cast<size_t>(i)].empty())
            openOtf = true;
    std::string t;
    auto line = [&t](const std::string& s) { t += s + kCrLf; };
    line("League Name: " + design.leagueName);
    line("League Alias: " + design.alias);
    line("Scheduled Games 4x6:" + design.schedule4x6);
    line("Scheduled Games 2x8: " + design.schedule2x8);
    line(std::string("Open OTF: ") + (openOtf ? "1" : "0"));
    line("RPL Limit: " + design.rpl);
    std::string teams;
    for (const auto& s : design.slots4x6)
        teams += s + "|";
    line("Teams 4x6: " + teams);
    teams.clear();
    for (const auto& s : design.slots2x8)
        teams += s + "|";
    line("Teams 2x8: " + teams);
    line("Career Mode: " + design.careerMode);
    line("Apply Injuries: " + numText(design.injuries ? 1 : 0));
    for (int i = 1; i <= kDesignSlots4x6; ++i) {
        const auto s = static_cast<size_t>(i);
        line(design.slotTeamName[s]);
        line(design.slotPark[s]);
        line(slotRosterText(splitText(design.slotRoster[s], '|')));
    }
    line(design.environment);
    line(design.designatedHitter ? "Y" : "N");
    line(numText(design.challengeMode));
    line(numText(design.challengeAiLevel));
    line(numText(design.challengeTeamSlot));
    line(numText(design.challengeTeamControl));
    return t;
}

void leagueDesignSave(const std::filesystem::path& file, LeagueDesign& design,
                      const std::function<std::string()>& freshName, const SlotDesignerEdit* editing)
{
    atomicWrite(file, leagueDesignText(design, freshName, editing));
}

int leagueDesignRead(const std::string& text, LeagueDesign& design, const std::function<std::string()>& freshName,
                     const std::vector<std::string>& environments)
{
    resetChallenge(design);
    LineReader in(text);
    std::string l;
    auto fail = [&design] {
        resetChallenge(design);
        return 0;
    };
    if (!in.next(l))
        return fail();
    design.leagueName = freshName ? freshName() : std::string();
    if (!in.next(l))
        return fail();
    design.alias = labelValue(l);
    if (!in.next(l))
        return fail();
    if (std::string s = scheduleChoice(24, 4, labelValue(l)); !s.empty())
        design.schedule4x6 = s;
    if (!in.next(l))
        return fail();
    if (std::string s = scheduleChoice(16, 2, labelValue(l)); !s.empty())
        design.schedule2x8 = s;
    if (!in.next(l)) // the open-OTF flag is worked out again when saved
        return fail();
    if (!in.next(l))
        return fail();
    for (const auto& item : kDesignRplLimits)
        if (item == labelValue(l))
            design.rpl = item;
    for (int layout = 1; layout <= 2; ++layout) {
        if (!in.next(l))
            return fail();
        const std::vector<std::string> fields = splitText(labelValue(l), '|');
        const int slots = layout == 1 ? kDesignSlots4x6 : kDesignSlots2x8;
        for (int k = 1; k <= slots; ++k)
            setSlotFieldText(design, slotField(layout, k),
                             static_cast<size_t>(k) <= fields.size() ? fields[static_cast<size_t>(k - 1)] : "");
    }
    if (!design.slots4x6[0].empty())
        design.page = 1;
    else if (!design.slots2x8[0].empty())
        design.page = 2;
    if (!in.next(l))
        return fail();
    design.careerMode = valText(labelValue(l)) == 1 ? "1" : "0";
    if (!in.next(l))
        return fail();
    design.injuries = valText(labelValue(l)) == 1;
    int pendingControl = 0;
    if (!in.atEnd()) {
        for (int i = 1; i <= kDesignSlots4x6; ++i) {
            const auto s = static_cast<size_t>(i);
            for (std::string* target : {&design.slotTeamName[s], &design.slotPark[s], &design.slotRoster[s]}) {
                if (!in.next(l))
                    return fail();
                *target = l;
            }
        }
        if (!in.next(l))
            return fail();
        design.environment = l;
        design.designatedHitter = in.next(l) && l == "Y";
        int* const values[] = {&design.challengeMode, &design.challengeAiLevel, &design.challengeTeamSlot,
                               &pendingControl};
        for (int* v : values)
            if (in.next(l))
                *v = wholeValue(l);
    }
    if (design.challengeMode != 1)
        design.challengeMode = 0;
    if (design.challengeAiLevel < 0 || design.challengeAiLevel > 3)
        design.challengeAiLevel = 0;
    if (slotOfField(pendingControl).layout != 0) {
        design.challengeTeamControl = pendingControl;
    } else {
        design.challengeTeamSlot = 0;
        design.challengeTeamControl = 0;
    }
    if (design.challengeTeamControl != 0 && trimBlanks(slotFieldText(design, design.challengeTeamControl)).empty())
        challengeTeamClear(design);
    for (const auto& item : environments)
        if (upperAscii(item) == upperAscii(design.environment)) {
            design.environmentChoice = item;
            break;
        }
    if (design.challengeMode == 1 && design.challengeTeamControl != 0)
        challengeTeamSelect(design, design.challengeTeamControl);
    return 1;
}

int leagueDesignLoad(const std::filesystem::path& file, LeagueDesign& design,
                     const std::function<std::string()>& freshName, const std::vector<std::string>& environments)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || size > kLeagueDesignMaxBytes || !in) {
        resetChallenge(design);
        return 0;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return leagueDesignRead(text, design, freshName, environments);
}

std::filesystem::path leagueDesignWorkingCopy(const std::string& dataFolder)
{
    return nativePath(dataFolder) / "custom_league.txt";
}

std::filesystem::path leagueDesignFolder(const std::string& dataFolder) { return nativePath(dataFolder) / "Designer"; }

std::string leagueDesignTemplateName(int year, int month, int day)
{
    return "League_Design_" + zeroPadded(month, 2) + "-" + zeroPadded(day, 2) + "-" + zeroPadded(year, 4) + ".txt";
}
