// The replay archives window FORM93: the two owner-drawn combos, the chosen
// archive or game loaded, the owner's previous and next game.
#include "windows/replay/replay_archives.h"

#include <algorithm>
#include <map>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "engines/replay/replayrows.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/programarrays.h"
#include "platform/strings.h"
#include "ui/palette.h"
#include "ui/places.h"
#include "windows/replay/replay_viewer.h"
#include "windows/replay/replay_viewer_controls.h"
#include "windows/replay/replay_viewer_lists.h"

namespace replay_archives_cpp {
namespace {

using C = ReplayArchivesControl;
using K = kit::ControlKind;

constexpr int kItemFont = 941, kHeadingFont = 942, kButtonFont = 943;
constexpr int kDoneFont = 9;

// The archive file names the viewer listed, up to the first empty entry.
std::vector<std::string> archiveFiles()
{
    std::vector<std::string> files;
    for (int i = 0; i <= 900 && !gReplayArchiveFiles.value(i).empty(); ++i)
        files.push_back(gReplayArchiveFiles.value(i));
    return files;
}

void fill(C combo, const std::vector<std::string>& items)
{
    kReplayArchivesWindow.clearItems(combo);
    for (size_t i = 0; i < items.size() && i < static_cast<size_t>(kReplayListEntries); ++i)
        kReplayArchivesWindow.addItem(combo, items[i]);
    kReplayArchivesWindow.select(combo, 0);
}

// The owner reads the games without their numbers and the archives by what they hold.
void fillGames() { fill(C::Games, replayGamesShown(replayArchives().list())); }

void fillArchives()
{
    std::vector<std::string> shown;
    // the league folder's name, as the import names the owner's archives after it
    const std::string league = trimChars(replaceAll(gLeagueDir, "Leagues\\", ""), "\\", "\\");
    for (const std::string& file : archiveFiles())
        shown.push_back(replayArchiveShown(file, league));
    fill(C::Archives, shown);
}

std::string ownerTeamName()
{
    const int team = gLeague.gMyTeam;
    return team >= 1 && team <= gLeague.gNumTeams ? trimBlanks(gLeague.gTeamName.value(team)) : std::string();
}

// Loads list item `index` of the archive (with every game of its date) into
// the viewer's engine, its line score and play log emptied first; true when
// a game was chosen.
bool loadGame(const std::string& archive, int index)
{
    replayViewerClearGame();
    ReplayArchives::Choice c = replayArchives().load(archive, index + 1);
    if (!c.error.empty())
        kit::msgBox(kReplayArchivesWindow.name(), "Replay Archives and Games", c.error, "OK");
    replayStepper().showDay(c.loaded ? std::move(c.day) : ReplayDay{}, c.loaded ? c.slot : -1);
    return c.loaded;
}

// The arrows move within the archive in view only: an arrow with no game of
// the owner's club left that way from the chosen game is disabled, so that
// the owner sees the archive's edge (as the box score viewer's arrows do).
void arrowsForGame()
{
    const std::vector<std::string>& labels = replayArchives().list().labels;
    const int at = kReplayArchivesWindow.selected(C::Games);
    const std::string team = ownerTeamName();
    const bool archive = !replayArchives().archiveName().empty();
    kReplayArchivesWindow.enable(C::Previous, archive && ownerGameSearch(labels, at, -1, team) >= 0);
    kReplayArchivesWindow.enable(C::Next, archive && ownerGameSearch(labels, at, +1, team) >= 0);
}

void askViewerRedraw() { kReplayViewer.post(ReplayViewerControl::Form, kit::EvPosted, -1); }

void design()
{
    const auto& f = kReplayArchivesWindow;
    kit::defineFont(kItemFont, "Verdana", 8);
    kit::defineFont(kHeadingFont, "Verdana", 8, "B");
    kit::defineFont(kButtonFont, "Verdana", 8, "B");
    const std::string samples = "Item 1|Item 2|Item 3|Item 4|Item 5";
    f.create(C::Done, K::Button, "Done", 0.75, 0.5625, 8.375, 1.5, 0, "T");
    f.setFont(C::Done, kDoneFont);
    // a combo is one item high; its list drops below it
    f.create(C::Games, K::ComboBox, samples, 0.875, 5.125, 49.25, 1.5, 0, "$JOTV");
    f.setFont(C::Games, kItemFont);
    f.setColors(C::Games, 0, 34);
    f.create(C::GamesHeading, K::Label, "Select Game", 0.75, 4.25, 17, 1, 0, "IL");
    f.setFont(C::GamesHeading, kHeadingFont);
    f.setColors(C::GamesHeading, 0, 15);
    f.create(C::Previous, K::Button, "<<", 0.75, 2.3125, 4.125, 1.4375, 0, "T");
    f.create(C::Next, K::Button, ">>", 5, 2.3125, 4.125, 1.4375, 0, "T");
    f.create(C::Archives, K::ComboBox, samples, 11.125, 1.6875, 39, 1.5, 0, "$JOTV");
    f.setFont(C::Archives, kItemFont);
    f.setColors(C::Archives, 15, 24);
    f.create(C::ArchivesHeading, K::Label, "Select Archive", 11.375, 0.875, 21.75, 1, 0, "IL");
    f.setFont(C::ArchivesHeading, kHeadingFont);
    f.setColors(C::ArchivesHeading, 0, 15);
    for (C c : {C::Previous, C::Next})
        f.setFont(c, kButtonFont);
    for (C c : {C::Games, C::Archives})
        f.call(kit::setOwnerDrawn, c, true);
    f.select(C::Games, 0);
    f.select(C::Archives, 0);
}

void opened()
{
    const std::string form = kReplayArchivesWindow.name();
    kit::setTooltipDelays(form, 1500, 5000, 1500);
    // opened on its own (no viewer), the window lists the latest archive
    replayLoadLatestWhenNone();
    fillArchives();
    fillGames();
    arrowsForGame();
}

void gameChosen(int index)
{
    replayStepper().stopAutoplay();
    const std::string archive = replayArchives().archiveName();
    if (archive.empty())
        return;
    loadGame(archive, index);
    askViewerRedraw();
    kit::formClose(kReplayArchivesWindow.name());
}

void archiveChosen(int index)
{
    const std::vector<std::string> files = archiveFiles();
    if (index < 0 || index >= static_cast<int>(files.size()) || files[static_cast<size_t>(index)] == replayArchives().archiveName())
        return;
    replayArchives().forget();
    loadGame(files[static_cast<size_t>(index)], 0);
    fillGames();
    arrowsForGame();
    askViewerRedraw();
}

void jump(int direction)
{
    const std::string archive = replayArchives().archiveName();
    if (archive.empty())
        return;
    // from the chosen item: the game numbers need not run 1, 2, 3 ... in the list
    const int i = ownerGameSearch(replayArchives().list().labels, kReplayArchivesWindow.selected(C::Games), direction,
                                  ownerTeamName());
    if (i < 0)
        return;
    kReplayArchivesWindow.select(C::Games, i);
    loadGame(archive, i);
    arrowsForGame();
    askViewerRedraw();
}

// The combos' items: the chosen one 15 on 0 in an outline of colour 8, the
// others 8 on 32 in colour 31's outline.
void drawItem(C combo)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    const bool selected = item->selected;
    s.fill(0, 0, item->width, item->height, kit::colorValue(selected ? 0 : 32));
    s.outline(0, 0, item->width, item->height, kit::colorValue(selected ? 8 : 31));
    kit::TextBox box;
    box.align = combo == C::Archives ? kit::Align::Centre : kit::Align::Left;
    box.valign = kit::VAlign::Middle;
    // the item's grey darkened where it does not read on the light item
    const kit::Colour ground = kit::colorValue(selected ? 0 : 32);
    s.text(2, 0, item->width - 2, item->height, kReplayArchivesWindow.itemText(combo, item->item),
           captionColourOn(kit::colorValue(selected ? 15 : 8), ground), kItemFont, box);
}

void comboEvent(C combo, int cmsg, int cval)
{
    switch (cmsg) {
    case kit::EvTooltip:
        kit::setTooltipText(combo == C::Games ? "Select a Game from the Selected Archive" : "Select an Archive");
        break;
    case kit::EvChange:
        if (combo == C::Games)
            gameChosen(cval);
        else
            archiveChosen(cval);
        break;
    case kit::EvMeasureItem: kit::ownerMeasureAnswer(replayListRowHeight(kItemFont)); break;
    case kit::EvOwnerDraw: drawItem(combo); break;
    default: break;
    }
}

void events(int& cid, int& cmsg, int& cval, int&)
{
    const C control = static_cast<C>(cid);
    switch (control) {
    case C::Form:
        if (cmsg == kit::EvStarted)
            opened();
        break;
    case C::Done:
        if (cmsg == kit::EvClick)
            kit::formClose(kReplayArchivesWindow.name());
        break;
    case C::Games:
    case C::Archives: comboEvent(control, cmsg, cval); break;
    case C::Previous:
    case C::Next:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText(control == C::Previous ? "My Previous Game" : "My Next Game");
        else if (cmsg == kit::EvClick)
            jump(control == C::Previous ? -1 : 1);
        break;
    default: break;
    }
}

} // namespace
} // namespace replay_archives_cpp

std::vector<std::string> replayGamesShown(const ReplayGameList& list)
{
    std::vector<std::string> shown;
    std::map<std::string, std::vector<size_t>> alike; // a shown text -> its items
    for (size_t i = 0; i < list.labels.size(); ++i) {
        shown.push_back(replayGameShown(list.labels[i]));
        alike[shown.back()].push_back(i);
    }
    // the games of a double-header (one date, one pair of clubs) by their
    // order in the session, as the schedule tells them: "(1)", "(2)"
    const auto number = [&](size_t k) { return k < list.gameNos.size() ? list.gameNos[k] : 0; };
    for (auto& [text, items] : alike) {
        if (items.size() < 2)
            continue;
        std::stable_sort(items.begin(), items.end(), [&](size_t a, size_t b) { return number(a) < number(b); });
        for (size_t place = 0; place < items.size(); ++place)
            shown[items[place]] = text + " (" + std::to_string(place + 1) + ")";
    }
    return shown;
}

int ownerGameSearch(const std::vector<std::string>& labels, int from, int direction, const std::string& team)
{
    if (team.empty())
        return -1;
    // the whole archive, both ways
    const int last = static_cast<int>(labels.size()) - 1;
    for (int i = from + direction; direction < 0 ? i >= 0 : i <= last; i += direction)
        if (i >= 0 && labels[static_cast<size_t>(i)].find(team) != std::string::npos)
            return i;
    return -1;
}

void FORM93_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    // over the viewer that opened it, not at the screen's corner over the viewer's own buttons
    const FormPlace at = centredOver(parent, 51, 7);
    kit::formCreate(kReplayArchivesWindow.name(), "Replay Archives and Games", at.x, at.y, 51, 7, "=MR", parent);
}

WindowRoute replayArchivesWindow()
{
    using namespace replay_archives_cpp;
    return {kReplayArchivesWindow.name(), design, events, FORM93_Display};
}
