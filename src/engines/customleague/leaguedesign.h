#pragma once
// A custom league design as the designer holds it, and its file: the working
// copy "custom_league.txt" of the data folder, which the designer reads when
// it opens and writes on every change, and the templates the owner keeps in
// the data folder's "Designer" folder. One value a line, CR LF line ends,
// single-byte text, written whole (a temporary file renamed into place).
//
// The design's slot fields are named by their control numbers where the file
// stores them (the owner's own team in challenge mode is kept as its slot
// field's number): 100, 105, ... 215 the 24 slots of the FOUR Division page,
// 310, 315, ... 385 the 16 of the TWO Division page. The designer window maps
// the design onto its controls; nothing here touches a control.
//
// Also here: the owner's own team in challenge mode (picked by a click on a
// slot field, cleared, and the hint captions under both pages), the team
// slot designer's caption and the relabelling of a roster entry.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

inline constexpr int kDesignSlots4x6 = 24;
inline constexpr int kDesignSlots2x8 = 16;
inline constexpr int kSlotField4x6First = 100; // slot 1 of the FOUR Division page, step 5
inline constexpr int kSlotField2x8First = 310; // slot 1 of the TWO Division page, step 5
inline constexpr int kRosterEntries = 27;

// Palette colours of a slot field: text on background.
struct SlotColours {
    int text = 0;
    int background = 0;
    bool operator==(const SlotColours&) const = default;
};

struct LeagueDesign {
    std::string leagueName;  // the generated server-side name (hidden holder)
    std::string alias;       // the name the owner typed
    std::string schedule4x6; // the chosen template's display name, 24 teams
    std::string schedule2x8; // the chosen template's display name, 16 teams
    std::string rpl;         // the chosen RPL limit ("105" ... "200")
    std::array<std::string, kDesignSlots4x6> slots4x6; // slot texts, slot 1 first
    std::array<std::string, kDesignSlots2x8> slots2x8;
    std::string careerMode = "0"; // "1" or "0"
    bool injuries = false;
    // The custom-built teams by slot number 1-24 (index 0 unused): name,
    // park (no trailing blanks) and the 27 roster entries joined by "|".
    std::array<std::string, kDesignSlots4x6 + 1> slotTeamName, slotPark, slotRoster;
    std::string environment;       // the stored environment text
    std::string environmentChoice; // the environment box's chosen item
    bool designatedHitter = false;
    int challengeMode = 0;        // 1 on
    int challengeAiLevel = 0;     // 0 Traditional, 1 Competitive, 2 Ambitious, 3 Expert
    int challengeTeamSlot = 0;    // the owner's slot number, 0 none
    int challengeTeamControl = 0; // its slot field, 0 none
    int page = 1;                 // 1 FOUR Division, 2 TWO Division (3 the Random Build page)
};

// The RPL limits the designer offers.
extern const std::vector<std::string> kDesignRplLimits;

// ---- Slot fields --------------------------------------------------------------------

// (layout, slot) of a slot field: layout 1 with slot 1-24 or layout 2 with
// slot 1-16; {0, 0} for any other number.
struct SlotRef {
    int layout = 0;
    int slot = 0;
};
SlotRef slotOfField(int control);
int slotField(int layout, int slot); // 0 outside the layout
int slotField(SlotRef slot);
// The slot's text; empty for no slot of the layouts.
std::string slotText(const LeagueDesign& design, SlotRef slot);
void setSlotText(LeagueDesign& design, SlotRef slot, const std::string& text);
// The slot's colours, as slotFieldColours gives them for its field.
SlotColours slotColours(const LeagueDesign& design, SlotRef slot);
// Every slot of a layout, slot 1 first (24 or 16; none for another layout).
std::vector<SlotRef> layoutSlots(int layout);
// The slot field's text (a reference into the design); empty for no field.
std::string slotFieldText(const LeagueDesign& design, int control);
void setSlotFieldText(LeagueDesign& design, int control, const std::string& text);
// The visible caption of a slot text: the part before the 50-blank separator
// (the whole text without it), trimmed of blanks.
std::string slotCaption(const std::string& slotText);
// The field's colours: 600 on 780 (odd slots) or 781 (even slots), the
// owner's team in challenge mode 600 on 38.
SlotColours slotFieldColours(const LeagueDesign& design, int control);

// ---- The owner's team in challenge mode -----------------------------------------

// Makes the slot of the field the owner's team: nothing outside challenge
// mode, for a number that is no slot field, or for an empty slot.
void challengeTeamSelect(LeagueDesign& design, int control);
void challengeTeamSelect(LeagueDesign& design, SlotRef slot);
void challengeTeamClear(LeagueDesign& design);
// The hint caption under both pages ("|" starts its second line): "" with
// challenge mode off.
std::string challengeTeamCaption(const LeagueDesign& design);

// ---- The team slot designer --------------------------------------------------------

// Its caption: the alias in capitals, "|", the division of the slot, the
// bullet, " SLOT " and the slot number.
std::string slotDesignerCaption(const std::string& alias, int layout, int slot);
// A roster entry ("name, position code, key") relabelled for the roster
// place `position` when its code is a position; the key follows the 50-blank
// separator.
std::string slotRosterEntry(const std::string& entry, const std::string& position);
// The 27 roster entries of a slot's roster text (missing ones empty), and
// the text of 27 entries (trailing empty entries left out).
std::vector<std::string> slotRosterEntries(const std::string& roster);
std::string slotRosterText(const std::vector<std::string>& entries);

// ---- The file -----------------------------------------------------------------------

// The slot the team slot designer is editing, taken over before a save.
struct SlotDesignerEdit {
    int slot = 0; // 1-24
    std::string teamName;
    std::string park;
    std::vector<std::string> roster; // the 27 roster fields
};

// The bytes of the design's file. An empty league name gets `freshName()`
// first (in the design too); `editing`, when given, is taken over first.
std::string leagueDesignText(LeagueDesign& design, const std::function<std::string()>& freshName,
                             const SlotDesignerEdit* editing = nullptr);
// Writes the file whole (no result: a failed write leaves no file and no
// partial one).
void leagueDesignSave(const std::filesystem::path& file, LeagueDesign& design,
                      const std::function<std::string()>& freshName, const SlotDesignerEdit* editing = nullptr);
// Reads a design file into the design: 1 when read to its end or a
// permitted early end (after the injuries line), 0 when it cannot be opened
// or ends inside the custom-built teams (what was read stays). The league
// name is always a fresh one; `environments` are the environment box's items.
int leagueDesignRead(const std::string& text, LeagueDesign& design, const std::function<std::string()>& freshName,
                     const std::vector<std::string>& environments);
int leagueDesignLoad(const std::filesystem::path& file, LeagueDesign& design,
                     const std::function<std::string()>& freshName, const std::vector<std::string>& environments);

// Files larger than this are no design file (a design is a few kB).
inline constexpr std::uintmax_t kLeagueDesignMaxBytes = 1u << 20;

// The working copy and the template folder of the data folder `dataFolder`.
std::filesystem::path leagueDesignWorkingCopy(const std::string& dataFolder);
std::filesystem::path leagueDesignFolder(const std::string& dataFolder);
// The suggested template name for a date: "League_Design_MM-DD-YYYY.txt".
std::string leagueDesignTemplateName(int year, int month, int day);
