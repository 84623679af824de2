// The league definition votes window FORM47: the owner's votes, the counts in
// favour, the current settings, and the closing with the snapshot rule.
#include "windows/office/definition_votes.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engines/office/requests.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/teamaccess.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "windows/office/definition_votes_controls.h"
#include "windows/office/office_look.h"
#include "windows/office/office_snapshot.h"
#include "windows/portal/main_window_controls.h"

namespace definition_votes_cpp {
namespace {

using C = DefinitionVotesControl;
using K = kit::ControlKind;

// fonts of numbers no other window has (Team Finances draws with its own)
constexpr int kBannerFont = 857;
constexpr int kCountFont = 858;

const char* const kOptions[kDefinitionOptions] = {
    "Use traditional Halcyra Sim Dozidevo eras for the draft.",
    "Use random player sets for the draft.",
    "Use the Supplemental Draft.",
    "Grant special player access for new owners.",
    "Allow Draft Pick Trading.",
    "Reveal random season for players.",
};

std::string form() { return kDefinitionVotes.name(); }

C voteBox(int option) { return static_cast<C>(100 + 5 * option); }
C countText(int option) { return static_cast<C>(130 + 5 * option); }
C settingBox(int option) { return static_cast<C>(165 + 5 * option); }

int32_t ownVote(int item) { return gLeague.gDefinitionVote.value(gLeague.gMyTeam, item); }
void setOwnVote(int item, int32_t vote)
{
    if (gLeague.gDefinitionVote.inBounds(gLeague.gMyTeam, item))
        gLeague.gDefinitionVote.set(gLeague.gMyTeam, item, vote);
}

std::string rulesText()
{
    if (gLeague.gLgConfigVote != "Y")
        return "The commissioner does not allow changes to this league's configuration settings.";
    return std::string("This league's configuration can be changed by your vote! ") +
           "Votes are collected in the same sim event as the trade deadline, at which time " +
           "the configuration for the following season is set by the simple majority vote of the league's owners. "
           "Please " +
           "be advised of the following: " + "\r\n\r\n" +
           "1. Your supplemental account will remain open even if the supplemental draft option is voted out." +
           "\r\n" + "2. Reserve Roster changes become active immediately after vote tally." + "\r\n" +
           "3. The sim may call upon Reserve players in emergencies even if the owners in this league vote against "
           "its use." +
           "\r\n" + "4. League Owned teams are excluded from voting.";
}

int occurrences(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

void refill()
{
    // the settings as the league runs today (checks are only ever set here)
    if (occurrences(gLeague.gDraftEra, "Standard") == 1)
        kDefinitionVotes.setChecked(C::SetTraditionalEras, true);
    else
        kDefinitionVotes.setChecked(C::SetRandomSets, true);
    if (gLeague.gUseSupplementalDraft == "Y")
        kDefinitionVotes.setChecked(C::SetSupplementalDraft, true);
    if (gLeague.gExtraPlayerAccess == "Y")
        kDefinitionVotes.setChecked(C::SetNewOwnerAccess, true);
    if (gLeague.gDraftPickTrading == "Y")
        kDefinitionVotes.setChecked(C::SetPickTrading, true);
    kDefinitionVotes.setChecked(C::SetRandomSeason, true);
    for (int o = 0; o < kDefinitionOptions; ++o)
        kDefinitionVotes.enable(settingBox(o), false);

    // the owner's votes: one of the first two is always on
    const bool traditional = ownVote(1) == 0;
    kDefinitionVotes.setChecked(C::VoteTraditionalEras, traditional);
    kDefinitionVotes.setChecked(C::VoteRandomSets, !traditional);
    for (int o = 2; o < kDefinitionOptions; ++o)
        if (ownVote(definitionItemOf(o)) == 1)
            kDefinitionVotes.setChecked(voteBox(o), true);

    const DefinitionCounts counts = definitionCounts(gLeague);
    for (int o = 0; o < kDefinitionOptions; ++o)
        kDefinitionVotes.setText(countText(o),
                                 std::to_string(counts.inFavour[o]) + " / " + std::to_string(counts.voters));
    kDefinitionVotes.setText(C::Rules, rulesText());
}

// ---- the snapshot rule -----------------------------------------------------------

void takeOpeningCopy() { teamFileOpeningCopy(kVotesOpenCopy); }

void closingSequence()
{
    if (!teamFileCloseAndQueue(kVotesOpenCopy, kVotesCloseCopy))
        return;
    setStatusLog("For the sim to recognize your changes, you must send them before next league event runs!");
    // the main window's status line takes gStatusLog on this posted event
    kMainWindow.post(MainWindowControl::StatusText, kit::EvPosted, -1);
}

// ---- design --------------------------------------------------------------------

void paintBanner()
{
    kit::canvasDraw(form(), kDefinitionVotes.id(C::Banner), [](kit::Surface& s) {
        s.gradient(0, 0, 628, 48, kit::rgb(0, 0, 0), kit::rgb(45, 76, 105), false);
        s.line(0, 47, 628, 47, kit::rgb(196, 158, 82));
        kit::TextBox box;
        box.align = kit::Align::Centre;
        s.text(0, 0, 628, 48, gLeagueAlias + " Configuration", kit::rgb(246, 231, 185), kBannerFont, box);
    });
}

void design()
{
    kit::setColors(form(), 0, 600, 617);
    kit::defineFont(kBannerFont, "Impossible - 500", 22, "");
    kit::defineFont(kCountFont, "Segoe UI", 10, "B");
    kDefinitionVotes.create(C::Banner, K::Canvas, "League Definition Settings", 0, 0, 78.5, 3, 0);
    kDefinitionVotes.create(C::Exit, K::PictureButton, "", 73, 0.25, 4.5, 2.5, 0, "2RT");
    kDefinitionVotes.call(kit::setPicture, C::Exit, officeExitPicture());
    kDefinitionVotes.setTooltip(C::Exit, "EXIT");
    kDefinitionVotes.create(C::Tabs, K::TabStrip, "Current Voting|Active Settings", 1, 3.5, 76.5, 1.75, 0);

    kDefinitionVotes.create(C::VotesFrame, K::Frame, "Owner Votes in Favor (Vote by checking or unchecking boxes)", 1.5,
                            5.75, 75.5, 14, 1);
    kDefinitionVotes.create(C::SettingsFrame, K::Frame, "Current Settings", 1.5, 5.75, 75.5, 14, 2);
    for (int o = 0; o < kDefinitionOptions; ++o) {
        const double row = 7.75 + 1.9 * o;
        kDefinitionVotes.create(voteBox(o), K::CheckBox, kOptions[o], 3.5, row, 56, 1.5, 1, "T");
        kDefinitionVotes.setColors(voteBox(o), 600, -1);
        kDefinitionVotes.create(countText(o), K::Label, o == 0 ? "16 / 24" : "16", 62, row, 12, 1.5, 1, "CNST");
        kDefinitionVotes.setColors(countText(o), 605, -1);
        kDefinitionVotes.setFont(countText(o), kCountFont);
        kDefinitionVotes.create(settingBox(o), K::CheckBox, kOptions[o], 3.5, row, 56, 1.5, 2);
        kDefinitionVotes.setColors(settingBox(o), 600, -1);
    }
    kDefinitionVotes.create(C::Rules, K::MultiLineText, "", 1.5, 20.5, 75.5, 10, 0, "EFMTV");
    kit::setReadOnly(form(), kDefinitionVotes.id(C::Rules), true);
    kDefinitionVotes.setColors(C::Rules, 600, 601);
    kDefinitionVotes.displayLayer(1);
}

// ---- events ----------------------------------------------------------------------

void optionCheck(C box, int cmsg)
{
    if (cmsg != kit::EvClick)
        return;
    const bool on = kDefinitionVotes.checked(box);
    switch (box) {
    case C::VoteTraditionalEras:
        if (on)
            kDefinitionVotes.setChecked(C::VoteRandomSets, false);
        setOwnVote(1, on ? 0 : 1);
        break;
    case C::VoteRandomSets:
        if (on)
            kDefinitionVotes.setChecked(C::VoteTraditionalEras, false);
        setOwnVote(1, on ? 1 : 0);
        break;
    default:
        for (int o = 2; o < kDefinitionOptions; ++o)
            if (voteBox(o) == box)
                setOwnVote(definitionItemOf(o), on ? 1 : 0);
        break;
    }
    kDefinitionVotes.post(C::Form, kit::EvPosted, -1);
}

void exitButton(int cmsg)
{
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText("EXIT");
        return;
    }
    officeExitPress(form(), kDefinitionVotes.id(C::Exit), cmsg);
    if (cmsg == kit::EvClick)
        kit::formClose(form());
}

void windowEvent(int cmsg)
{
    switch (cmsg) {
    case kit::EvStarted:
        takeOpeningCopy();
        paintBanner();
        refill();
        break;
    case kit::EvShown: kit::setFocus(form(), kDefinitionVotes.id(C::Exit)); break;
    case kit::EvPosted: refill(); break;
    case kit::EvClose: closingSequence(); break;
    default: break;
    }
}

void events(int& cid, int& cmsg, int& cval, int&)
{
    const C control = static_cast<C>(cid);
    switch (control) {
    case C::VoteTraditionalEras:
    case C::VoteRandomSets:
    case C::VoteSupplementalDraft:
    case C::VoteNewOwnerAccess:
    case C::VotePickTrading:
    case C::VoteRandomSeason: optionCheck(control, cmsg); break;
    case C::Exit: exitButton(cmsg); break;
    case C::Tabs:
        if (cmsg == kit::EvChange)
            kDefinitionVotes.displayLayer(cval + 1);
        break;
    case C::Form: windowEvent(cmsg); break;
    default: break;
    }
}

} // namespace
} // namespace definition_votes_cpp

void FORM47_Display(const std::string& parent)
{
    using namespace definition_votes_cpp;
    if (kit::formExists(form())) {
        // opened again while it is open: it is shown and comes to the front
        kit::formShow(form(), true);
        kit::formBringForward(form());
        return;
    }
    kit::allowLoadingEvents(true);
    kit::formCreate(form(), "Vote to Change Definitions", 0, 0, 78.5, 31.25, "C", parent);
}

void closeDefinitionVotes()
{
    using namespace definition_votes_cpp;
    if (kit::formExists(form()))
        kit::formClose(form());
}

WindowRoute definitionVotesWindow()
{
    using namespace definition_votes_cpp;
    return {kDefinitionVotes.name(), design, events, FORM47_Display};
}
