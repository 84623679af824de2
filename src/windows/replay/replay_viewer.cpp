// The game replay viewer FORM91: its controls, its view of the step engine,
// the replay's pace and the owner's buttons.
#include "windows/replay/replay_viewer.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engines/replay/gamelists.h"
#include "engines/replay/linescore.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/settings.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formstyle.h"
#include "kit/input.h"
#include "kit/labeltop.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "kit/threads.h"
#include "kit/timers.h"
#include "kit/units.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/parkconfig.h"
#include "leaguedata/programarrays.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "ui/canvas.h"
#include "ui/designed_layout.h"
#include "ui/logos.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "ui/programart.h"
#include "ui/serverreply.h"
#include "windows/replay/box_score_viewer.h"
#include "windows/replay/field_painter.h"
#include "windows/replay/held_drawing.h"
#include "windows/replay/photo_painter.h"
#include "windows/replay/replay_pacer.h"
#include "windows/replay/replay_painters.h"
#include "windows/replay/replay_archives.h"
#include "windows/replay/replay_viewer_lists.h"
#include "windows/replay/scoreboard_window.h"

int gReplayViewerLayer = 1;
int gReplayTooltipsForced = 0;

namespace replay_viewer_cpp {
namespace {

using C = ReplayViewerControl;
using K = kit::ControlKind;

constexpr const char* kSizeKey = "[DISREPLAY]";
constexpr const char* kPlaceKey = "[DISREPLAYLOC]";
constexpr const char* kScoreboardAutoKey = "[DISSCOREBOARDAUTO]";
constexpr double kMaxWidth = 213, kMaxHeight = 60;
constexpr const char* kLatestArchive = "Last_GameSession_Replays.txt";
constexpr int kStartThumb = 15;
// The step button's second event: one step whatever the archive name, then
// a second's pause before the next such step (a timer: the window goes on).
constexpr int kStepAgain = 400;
constexpr int kStepPauseMs = 1000;

// The viewer's fonts, defined at each design.
enum Font : int {
    kLogFont = 911,
    kSmallFont,      // Segoe UI 9
    kCommentFont,    // Segoe UI Semibold 11
    kAnnounceFont,   // Verdana 10
    kPlainFont,      // Segoe UI Semibold 10
    kHeadingFont,    // Segoe UI Semibold 14
    kBackdropFont,   // Segoe UI 11 bold
    kCaptionFont,    // Verdana 10 bold
    kNameFont,       // Segoe UI 12
    kInningFont,     // Segoe UI Semibold 10 italic
};


// ---- the view of the step engine over the controls ------------------------------------------

class ViewerView : public ReplayView {
public:
    void text(ReplayText which, const std::string& t) override
    {
        switch (which) {
        case ReplayText::Date: set(C::Date, t); break;
        case ReplayText::Weather: set(C::Weather, t); break;
        case ReplayText::VisitorScoreName: visitorName_ = t; drawLineScore(); break;
        case ReplayText::HomeScoreName: homeName_ = t; drawLineScore(); break;
        case ReplayText::Inning: set(C::Inning, t); break;
        case ReplayText::Batter: set(C::Batter, t); break;
        case ReplayText::Pitcher: set(C::Pitcher, t); break;
        case ReplayText::Commentary: set(C::Commentary, t); break;
        case ReplayText::Announcement: set(C::Announcement, t); break;
        case ReplayText::Alignment: set(C::Alignment, t); break;
        default: break; // the names of the scoreboard and of the box score viewer are not here
        }
    }
    void logLine(const std::string& line) override
    {
        kReplayViewer.addItem(C::PlayLog, line);
        kReplayViewer.call(kit::scrollToEnd, C::PlayLog);
    }
    void lineScore(const std::string& visitorLine, const std::string& homeLine, const std::string&) override
    {
        score_.apply(visitorLine, homeLine);
        drawLineScore();
    }
    void fieldLabels(const ReplayFieldLabels& labels) override
    {
        setFieldLabels(labels);
        drawFieldView();
    }
    void baseState(int outs, const std::string& a, const std::string& b, const std::string& c) override
    {
        bases_ = Bases{outs, a, b, c};
        baseStatePicture(outs, a, b, c);
    }
    void photo(ReplayPerson who, int32_t simId) override
    {
        photos_[who == ReplayPerson::Batter ? 0 : 1] = simId;
        later([who, simId] { replayPhotoShow(who, simId); });
    }
    void logo(ReplaySide side, int32_t team) override
    {
        logos_[side == ReplaySide::Visitor ? 0 : 1] = team;
        later([side, team] { drawLogo(side == ReplaySide::Visitor ? C::VisitorLogo : C::HomeLogo, team); });
    }

    // The pictures drawn to their canvases' size once more (the window took
    // another size): the logos, the bases and the photos last shown.
    void redrawPictures()
    {
        if (bases_)
            baseStatePicture(bases_->outs, bases_->first, bases_->second, bases_->third);
        for (int side = 0; side < 2; ++side) {
            if (logos_[side] > 0)
                later([side, team = logos_[side]] { drawLogo(side == 0 ? C::VisitorLogo : C::HomeLogo, team); });
            if (photos_[side] != 0)
                later([side, simId = photos_[side]] {
                    replayPhotoShow(side == 0 ? ReplayPerson::Batter : ReplayPerson::Pitcher, simId);
                });
        }
    }
    void park(const std::string& modelKey, int32_t configRecord) override
    {
        gCurrentParkRow = parkRow(modelKey, configRecord);
        parkViewShow(numberedField(gCurrentParkRow, 2, '|'), 0);
        later([configRecord] { parkPanel(configRecord); });
    }
    void scopeRow(const std::string& row) override { scopeLines(row); }
    void scopeLine(ReplayPerson who, const std::string& line) override
    {
        const C list = who == ReplayPerson::Batter ? C::BatterScope : C::PitcherScope;
        kReplayViewer.clearItems(list);
        kReplayViewer.addItem(list, line);
    }
    void lineup(ReplaySide side, const ReplayLineup& rows, bool) override
    {
        const C list = side == ReplaySide::Visitor ? C::VisitorLineup : C::HomeLineup;
        std::vector<std::vector<std::string>> cells;
        for (const LineupCells& r : rows)
            cells.emplace_back(r.begin(), r.end());
        const int selected = kReplayViewer.call(kit::lvSelectedRow, list);
        kReplayViewer.call(kit::lvSetRows, list, std::move(cells));
        if (selected >= 0)
            kReplayViewer.call(kit::lvSelectRow, list, selected);
    }
    void markBatter(ReplaySide side, int row) override
    {
        const bool visitor = side == ReplaySide::Visitor;
        kReplayViewer.call(kit::lvSelectRow, visitor ? C::VisitorLineup : C::HomeLineup, row);
        kReplayViewer.call(kit::lvSelectRow, visitor ? C::HomeLineup : C::VisitorLineup, -1);
    }

    // The inning boxes emptied (a scoreboard tile or the archives window
    // loads another game).
    void clearLineScore()
    {
        score_.clear();
        drawLineScore();
    }
    void applyLineScore(const std::string& visitorLine, const std::string& homeLine)
    {
        score_.apply(visitorLine, homeLine);
        drawLineScore();
    }

    // While held, the pictures of the photos, the logos and the park panel
    // are kept back, in their order, until they run (the opening display
    // draws the game over two turns of the event loop).
    void holdPictures() { picturesHeld_ = true; }
    void runHeldPictures()
    {
        picturesHeld_ = false;
        std::vector<std::function<void()>> held;
        held.swap(heldPictures_);
        for (const std::function<void()>& draw : held)
            draw();
    }

    // While held, the line score is only noted to be drawn (the opening
    // display draws it several times over); the release draws it once.
    void holdLineScore() { lineScoreHold_.hold(); }
    void releaseLineScore()
    {
        if (lineScoreHold_.release())
            drawLineScore();
    }

    void drawLineScore()
    {
        if (!lineScoreHold_.drawNow())
            return;
        int w = 0, h = 0;
        if (!kReplayViewer.call(kit::canvasSize, C::LineScore, w, h) || w <= 0 || h <= 0)
            return;
        kReplayViewer.call(
            kit::canvasDraw, C::LineScore,
            [&](kit::Surface& s) { drawViewerLineScore(s, w, h, score_, visitorName_, homeName_); }, "FORM91_385");
    }
    // The team's logo, or its initials on a badge when it has none.
    static void drawLogo(C canvas, int32_t team)
    {
        kReplayViewer.call(kit::canvasClear, canvas);
        if (team < 1 || team > gLeague.gNumTeams)
            return;
        const std::string file = teamLogoFile(team);
        drawLogoBadge(kReplayViewer.name(), kReplayViewer.id(canvas), pictureFileExists(file) ? file : std::string(),
                      trimBlanks(gLeague.gTeamName.value(team)));
    }

    // The park model row of the game's park: the ballparks' own when they are
    // there, else the park configuration record's name and picture.
    static std::string parkRow(const std::string& modelKey, int32_t record)
    {
        const auto& lookup = moduleServices().parkModelLookup;
        if (moduleReady(lookup)) {
            const int league = std::atoi(replayItem(modelKey, 1, '-').c_str());
            const int city = std::atoi(replayItem(modelKey, 2, '-').c_str());
            const int season = std::atoi(replayItem(modelKey, 3, '-').c_str());
            const std::string row = lookup(league, city, season, 0, 0, "", league >= 7 ? 1 : 0);
            if (!numberedField(row, 2, '|').empty())
                return row;
        }
        ParkConfigRecord park;
        if (record >= 1 && record <= parkConfigCount() && readParkConfig(record, park) == 0)
            return trimBlanks(park.parkName) + "|" + trimBlanks(park.pictureFile);
        return {};
    }

private:
    static void set(C c, const std::string& t) { kReplayViewer.setText(c, captionText(t)); }

    ViewerLineScore score_;
    std::string visitorName_, homeName_;
    struct Bases {
        int outs = 0;
        std::string first, second, third;
    };
    std::optional<Bases> bases_;
    int32_t logos_[2] = {0, 0};  // visitor, home
    int32_t photos_[2] = {0, 0}; // batter, pitcher
    HeldDrawing lineScoreHold_;
    bool picturesHeld_ = false;
    std::vector<std::function<void()>> heldPictures_;

    void later(std::function<void()> draw)
    {
        if (picturesHeld_)
            heldPictures_.push_back(std::move(draw));
        else
            draw();
    }
};

// What lives while the window is open: the view and the pace.
struct Session {
    ViewerView view;
    ReplayPacer pacer{replayStepper(), view, ReplayPacer::kitTimer("FORM91", kReplayViewer.id(C::PaceTimer))};
    bool stepPausing = false; // the second after a step of event 400
    int stepsWaiting = 0;     // steps of event 400 that came during it, taken one a second
};
std::unique_ptr<Session> gSession;

std::map<C, PressLook> gPress;

// ---- the buttons' pictures --------------------------------------------------------------------

struct ButtonArt {
    C control;
    const char* file;
    const char* label;
    const char* glyph;
};
const ButtonArt kButtonArt[] = {
    {C::Start, "button_play.bmp", "PLAY", "ARROWRT"},
    {C::Step, "button_manual.bmp", "STEP", "PLUS"},
    {C::Pause, "button_pause.bmp", "PAUSE", "GRIP"},
    {C::Resume, "button_resume.bmp", "RESUME", "ARROWRT"},
    {C::Scoreboard, "button_replay_scoreboard.bmp", "SCORES", "GRID"},
    {C::Exit, "exit.bmp", "EXIT", "ARROWLT"},
    {C::Archives, "button_replay_select.bmp", "GAMES", "CHECK"},
    {C::BoxScore, "button_replay_boxscore.bmp", "BOX", "CHECKER"},
    {C::Game, "button_replay_game.bmp", "GAME", "DIAGONAL"},
};

// The skin's picture of the button, else one drawn to the button's size.
std::string buttonPicture(const ButtonArt& art)
{
    const std::string file = nb_prog_loc + "skn\\" + art.file;
    if (pictureFileExists(file)) {
        const std::string pic = loadPictureFile(file, 0, 0, true);
        if (!pic.empty())
            return pic;
    }
    const kit::Place p = kReplayViewer.placeOf(art.control);
    const int w = std::max(8, kit::columnsToPixels(p.width)), h = std::max(8, kit::rowsToPixels(p.height));
    const std::string pic = kit::pictureCreate(w, h);
    const std::string label = art.label, glyph = art.glyph;
    kit::pictureDraw(pic, [&](kit::Surface& s) {
        s.gradient(0, 0, w, h, kit::rgb(44, 58, 72), kit::rgb(20, 28, 36));
        s.outline(1, 1, w - 1, h - 1, kit::rgb(96, 116, 132), 1, kit::Shape::Rounded, 6);
        const kit::ScratchFont scratch("Segoe UI", h < 32 ? 7 : 8, "B");
        const int font = scratch.number();
        kit::TextBox box;
        box.align = kit::Align::Centre;
        box.valign = kit::VAlign::Middle;
        if (h >= 40) {
            const int g = std::min(w, h) / 3;
            s.pattern(glyph, w / 2 - g / 2, h / 2 - g, w / 2 + g / 2, h / 2, kit::rgb(230, 206, 140),
                      kit::rgb(30, 40, 50));
            s.text(2, h / 2 + 2, w - 2, h - 4, label, kit::rgb(226, 232, 238), font, box);
        } else {
            s.text(2, 0, w - 2, h, label, kit::rgb(226, 232, 238), font, box);
        }
    });
    return pic;
}

// ---- the design ---------------------------------------------------------------------------------

struct ControlRow {
    C control;
    K kind;
    int layer;
    double column, row, width, height;
    const char* text;
    int font; // 0: the kit's
    int ink, paper;
};

// Layer 1 (the game), layer 2 (the box score), then layer 0, each by number.
const ControlRow kControls[] = {
    {C::PlayLog, K::ListBox, 1, 111.625, 0.5625, 44.375, 5.4375, "", kLogFont, 23, 36},
    {C::BatterScope, K::ListBox, 1, 69.25, 41.875, 23.625, 3.375, "", replaypanels::kScopeFont, 32, 36},
    {C::PitcherScope, K::ListBox, 1, 101.25, 41.875, 24.75, 3.4375, "", replaypanels::kScopeFont, 32, 36},
    {C::Capacity, K::Label, 1, 138.875, 8.5625, 15.5, 1.375, "Capacity:", kSmallFont, 0, 15},
    {C::Commentary, K::Label, 1, 13.75, 41.5, 47, 3.9375, "[ Commentary Area ]", kCommentFont, 32, 15},
    {C::Announcement, K::Label, 1, 13.875, 45.5625, 46.625, 1.4375, "[ Substitutions Announced Here ]", kAnnounceFont,
     18, 15},
    {C::Surface, K::Label, 1, 138.875, 9.8125, 15.5, 1.0625, "Surface:", kSmallFont, 0, 15},
    {C::Alignment, K::Label, 1, 43, 39.9375, 18.5, 1.0625, "Infield:", kPlainFont, 18, 15},
    {C::Orientation, K::Label, 1, 138.875, 11, 15.5, 1.0625, "Orientation:", kSmallFont, 0, 15},
    {C::Weather, K::Label, 1, 138.875, 19.1875, 15.25, 3.5, "Today's Weather", kSmallFont, 15, 0},
    {C::BatterPhoto, K::Canvas, 1, 61.25, 40.1875, 7, 5.125, "", 0, 0, 0},
    {C::PitcherPhoto, K::Canvas, 1, 93.25, 40.1875, 7, 5.125, "", 0, 0, 0},
    {C::Date, K::Label, 1, 138.875, 18, 14.75, 0.9375, "May 16", kSmallFont, 15, 0},
    {C::PlayHeading, K::Label, 1, 13.625, 39.9375, 16.875, 1.625, " Play-By-Play", kHeadingFont, 32, 40},
    {C::HomeLogo, K::Canvas, 1, 37.375, 3.125, 8, 2, "", 0, 0, 36},
    {C::VisitorLogo, K::Canvas, 1, 37.375, 0.875, 8, 2, "", 0, 0, 36},
    {C::HomeBackdrop, K::Label, 1, 0.625, 23.25, 28.5, 1.75, "Home", kBackdropFont, 32, 36},
    {C::Start, K::PictureButton, 1, 126.125, 40.0625, 7.5, 3.75, "", 0, 0, 36},
    {C::VisitorBackdrop, K::Label, 1, 0.625, 6.5625, 28.5, 1.625, "Visitor", kBackdropFont, 15, 36},
    {C::ParkInfoHeading, K::Label, 1, 138.25, 6.75, 17.625, 1.625, "Park Info", kHeadingFont, 37, 40},
    {C::Inning, K::Label, 1, 30.875, 39.9375, 11.875, 1.5, "TOP 5th", kInningFont, 32, 40},
    {C::Step, K::PictureButton, 1, 149.375, 40.0625, 7.5, 3.75, "", 0, 0, 36},
    {C::TodayHeading, K::Label, 1, 138.25, 15.8125, 17.625, 1.625, "Today", kHeadingFont, 37, 40},
    {C::BaseState, K::Canvas, 1, 0.875, 40, 11.5, 6.5625, "", 0, 0, 36},
    {C::Pause, K::PictureButton, 1, 133.875, 40.0625, 7.5, 3.75, "", 0, 0, 36},
    {C::Batter, K::Label, 1, 69.125, 40.0625, 21.125, 1.4375, "Batter", kHeadingFont, 600, 38},
    {C::Pitcher, K::Label, 1, 101.125, 40.0625, 21.125, 1.4375, "Pitcher", kHeadingFont, 600, 604},
    {C::Speed, K::Slider, 1, 128.375, 44.75, 28, 1.375, "15", 0, 0, 36},
    {C::Resume, K::PictureButton, 1, 141.625, 40.0625, 7.5, 3.75, "", 0, 0, 36},
    {C::ParkPanel, K::Canvas, 1, 48.5, 5.5, 71.125, 3.75, "", 0, 36, 36},
    {C::ParkLayout, K::Canvas, 1, 137.75, 30.125, 18.75, 9.375, "", 0, 0, 36},
    {C::LayoutHeading, K::Label, 1, 138.25, 27.8125, 17.625, 1.625, "Park Layout", kHeadingFont, 37, 40},
    {C::Reference, K::Button, 1, 141.625, 14, 10.25, 1.25, "Reference", kPlainFont, 18, 36},
    {C::FieldView, K::Canvas, 1, 29.625, 9.3125, 107.5, 30.1875, "", 0, 15, 0},
    {C::VisitorRecord, K::Label, 2, 34.125, 9.25, 30.625, 6.125, "Road Record:", kCommentFont, 0, 15},
    {C::HomeRecord, K::Label, 2, 118.25, 9.25, 30.625, 6.125, "Home Record:", kCommentFont, 0, 15},
    {C::BoxVisitorLogo, K::Canvas, 2, 7.625, 9.1875, 25, 6.25, "", 0, 0, 36},
    {C::VisitorBattingCaption, K::Label, 2, 7.625, 16.1875, 57.375, 1.5625, "Away Lineup", kCaptionFont, 40, 24},
    {C::VisitorPitchingCaption, K::Label, 2, 7.625, 33.1875, 57.375, 1.5625, "Away Pitching", kCaptionFont, 40, 24},
    {C::HomeBattingCaption, K::Label, 2, 91.625, 16.1875, 57.375, 1.5625, "Home Lineup", kCaptionFont, 40, 24},
    {C::BoxHomeLogo, K::Canvas, 2, 91.625, 9.1875, 25, 6.25, "", 0, 0, 36},
    {C::HomePitchingCaption, K::Label, 2, 91.625, 33.1875, 57.375, 1.5625, "Home Pitching", kCaptionFont, 40, 24},
    {C::Scoreboard, K::PictureButton, 0, 9.125, 0.25, 8.625, 4.75, "", 0, 0, 36},
    {C::Exit, K::PictureButton, 0, 0.5, 5, 8.625, 1.625, "", 0, -1, -1},
    {C::Archives, K::PictureButton, 0, 0.375, 0.3125, 8.625, 4.5625, "", 0, -1, -1},
    {C::BoxScore, K::PictureButton, 0, 26.625, 0.25, 8.625, 4.6875, "", 0, 0, 36},
    {C::LineScore, K::Canvas, 0, 45.375, 0.125, 66, 4.75, "", 0, 0, 36},
    {C::Game, K::PictureButton, 0, 17.875, 0.3125, 8.625, 4.5625, "", 0, -1, -1},
};

struct ListPlace {
    C list;
    int layer;
    double column, row, width, height;
};
const ListPlace kListPlaces[] = {
    {C::VisitorLineup, 1, 0.625, 8.1875, 28.5, 14.3125}, {C::HomeLineup, 1, 0.625, 25, 28.5, 14.0625},
    {C::VisitorBatting, 2, 7.625, 17.6875, 57.375, 14.25}, {C::VisitorPitching, 2, 7.625, 34.6875, 57.375, 11},
    {C::HomeBatting, 2, 91.625, 17.6875, 57.375, 14.25},   {C::HomePitching, 2, 91.625, 34.6875, 57.375, 11},
};

void defineFonts()
{
    kit::defineFont(kLogFont, "Segoe UI", 10);
    kit::defineFont(replaypanels::kScopeFont, "Consolas", 7.5);
    kit::defineFont(kSmallFont, "Segoe UI", 9);
    kit::defineFont(kCommentFont, "Segoe UI Semibold", 11);
    kit::defineFont(kAnnounceFont, "Verdana", 10);
    kit::defineFont(kPlainFont, "Segoe UI Semibold", 10);
    kit::defineFont(kHeadingFont, "Segoe UI Semibold", 14);
    kit::defineFont(kBackdropFont, "Segoe UI", 11, "B");
    kit::defineFont(kCaptionFont, "Verdana", 10, "B");
    kit::defineFont(kNameFont, "Segoe UI", 12);
    kit::defineFont(kInningFont, "Segoe UI Semibold", 10, "I");
}

// The places of the controls as designed, spread over the window's size
// (a window larger than its design shows no empty band along its edges).
DesignedLayout gDesigned;

// Room a list takes besides its columns: its frame and a vertical scroll bar.
constexpr double kListFrameColumns = 2.5;
// The width a list needs to show all its titled columns, in columns (an
// untitled filler at the end may run on past it).
double listNeed(const ReplayListSpec& spec)
{
    double need = kListFrameColumns;
    for (const kit::ListColumn& c : kit::parseListColumns(spec.columns))
        if (!c.title.empty() && c.width > 0)
            need += c.width;
    return need;
}

// A list narrower than its columns is widened to them (a scaled list would
// otherwise show its last columns only by scrolling across): the lineups
// push the field view's left edge on, a list that would pass the window's
// right edge moves left, and the panel behind a box score list grows with it.
void widenLists()
{
    const auto& v = kReplayViewer;
    const std::string form = v.name();
    const double formWidth = kit::formPlaceOf(form).width;
    double lineupRight = 0;
    for (const ListPlace& lp : kListPlaces) {
        kit::Place p = kit::controlPlaceOf(form, v.id(lp.list));
        const double need = listNeed(*replayListSpec(lp.list));
        if (p.width < need) {
            p.width = need;
            p.column = std::max(0.5, std::min(p.column, formWidth - 0.5 - need));
            kit::controlPlace(form, v.id(lp.list), p.column, p.row, p.width, p.height);
        }
        if (lp.layer == 1) {
            lineupRight = std::max(lineupRight, p.column + p.width);
            const C backdrop = lp.list == C::VisitorLineup ? C::VisitorBackdrop : C::HomeBackdrop;
            const kit::Place b = kit::controlPlaceOf(form, v.id(backdrop));
            kit::controlPlace(form, v.id(backdrop), p.column, b.row, p.width, b.height);
        } else {
            const bool visitor = lp.list == C::VisitorBatting || lp.list == C::VisitorPitching;
            const int panel = v.id(visitor ? C::VisitorPanel : C::HomePanel);
            kit::Place b = kit::controlPlaceOf(form, panel);
            const double left = std::max(0.0, std::min(b.column, p.column - 1));
            const double right = std::min(formWidth, std::max(b.column + b.width, p.column + p.width + 1));
            kit::controlPlace(form, panel, left, b.row, right - left, b.height);
        }
    }
    const kit::Place f = kit::controlPlaceOf(form, v.id(C::FieldView));
    if (const double left = lineupRight + 0.5; f.column < left)
        kit::controlPlace(form, v.id(C::FieldView), left, f.row, std::max(8.0, f.column + f.width - left), f.height);
}

// The scope lists' font at its size, or smaller where the narrower of the
// two lists would cut a line of the pitcher's scope (35 characters; the
// batter's, centred, are shorter) at the window's size.
void fitScopeFont()
{
    const std::string form = kReplayViewer.name();
    int room = 1 << 20;
    for (C scope : {C::BatterScope, C::PitcherScope})
        room = std::min(room, kit::columnsToPixels(kit::controlPlaceOf(form, kReplayViewer.id(scope)).width) - 12);
    const std::string longest(36, 'X');
    double points = 7.5;
    for (; points > 5; points -= 0.25) {
        kit::defineFont(replaypanels::kScopeFont, "Consolas", points);
        int w = 0, h = 0;
        kit::textSize(longest, replaypanels::kScopeFont, w, h);
        if (w <= room)
            break;
    }
    for (C scope : {C::BatterScope, C::PitcherScope})
        kReplayViewer.setFont(scope, replaypanels::kScopeFont);
}

void layoutViewer()
{
    spreadDesignedLayout(kReplayViewer.name(), gDesigned, [](int control) {
        // the picture buttons keep their pictures' size
        for (const ControlRow& r : kControls)
            if (kReplayViewer.id(r.control) == control)
                return r.kind == K::PictureButton;
        return false;
    });
    widenLists();
    fitScopeFont();
}

void design()
{
    const auto& v = kReplayViewer;
    defineFonts();
    gPress.clear();
    // the panels behind the two boxes stand under them
    for (C panel : {C::VisitorPanel, C::HomePanel}) {
        const double column = panel == C::VisitorPanel ? 5 : 88.75;
        v.create(panel, K::Canvas, "", column, 8.125, 63.375, 38.125, 2);
        v.setColors(panel, 0, 41);
    }
    for (const ControlRow& r : kControls) {
        v.create(r.control, r.kind, r.text, r.column, r.row, r.width, r.height, r.layer);
        if (r.font)
            v.setFont(r.control, r.font);
        if (r.ink >= 0 || r.paper >= 0)
            v.setColors(r.control, r.ink, r.paper);
    }
    for (const ListPlace& p : kListPlaces)
        replayListCreate(*replayListSpec(p.list), p.column, p.row, p.width, p.height, p.layer);
    for (const ButtonArt& art : kButtonArt) {
        const std::string pic = buttonPicture(art);
        v.call(kit::setPicture, art.control, pic);
        kit::pictureFree(pic);
        gPress[art.control] = PressLook{};
    }
    v.call(kit::setOwnerDrawn, C::Reference, true);
    // a long name with the hand after it is drawn smaller rather than cut
    for (C label : {C::Batter, C::Pitcher})
        kit::labelTextFitsItsWidth(v.name(), v.id(label));
    v.setTooltip(C::Start, "Start Autoplay");
    v.setTooltip(C::Step, "Move Manually to the Next Game Event");
    v.setTooltip(C::Pause, "Pause Autoplay");
    v.setTooltip(C::Resume, "Resume Autoplay");
    v.setTooltip(C::Speed, "Speed Setting for Replay Animation");
    v.call(kit::setSliderRange, C::Speed, 0, 30);
    v.call(kit::setSliderValue, C::Speed, kStartThumb);
    for (C canvas : {C::BatterPhoto, C::PitcherPhoto, C::HomeLogo, C::BaseState, C::ParkLayout, C::BoxVisitorLogo,
                     C::BoxHomeLogo, C::VisitorPanel, C::HomePanel, C::ParkPanel, C::LineScore, C::FieldView})
        v.call(kit::canvasClear, canvas);
    replayStepper().lineupListsCleared();
    v.displayLayer(1);
    std::vector<int> controls;
    for (C panel : {C::VisitorPanel, C::HomePanel})
        controls.push_back(v.id(panel));
    for (const ControlRow& r : kControls)
        controls.push_back(v.id(r.control));
    for (const ListPlace& p : kListPlaces)
        controls.push_back(v.id(p.list));
    gDesigned = recordDesignedLayout(v.name(), controls);
}

// ---- the box score layer --------------------------------------------------------------------

void boxFill()
{
    const ReplayStepper& st = replayStepper();
    const int game = st.game();
    const GameLists lists = gameListsFill(st.day(), game, st.position(game), st.boxEnabled());
    if (!lists.error.empty())
        kit::msgBox(kReplayViewer.name(), "Game Replay Viewer", lists.error, "OK");
    if (!lists.filled)
        return;
    struct Side {
        C record, logo, battingCaption, pitchingCaption, batting, pitching;
    } const sides[2] = {
        {C::VisitorRecord, C::BoxVisitorLogo, C::VisitorBattingCaption, C::VisitorPitchingCaption, C::VisitorBatting,
         C::VisitorPitching},
        {C::HomeRecord, C::BoxHomeLogo, C::HomeBattingCaption, C::HomePitchingCaption, C::HomeBatting,
         C::HomePitching},
    };
    for (int k = 0; k < 2; ++k) {
        const GameTeamLists& t = lists.teams[k];
        const Side& s = sides[k];
        kReplayViewer.setText(s.record, captionText(t.record));
        ViewerView::drawLogo(s.logo, t.team);
        kReplayViewer.setText(s.battingCaption, t.battingTitle);
        kReplayViewer.setText(s.pitchingCaption, t.pitchingTitle);
        std::vector<std::vector<std::string>> batting, pitching;
        for (const BattingListRow& r : t.batting)
            batting.emplace_back(r.begin(), r.end());
        for (const PitchingCells& r : t.pitching)
            pitching.emplace_back(r.begin(), r.end());
        kReplayViewer.call(kit::lvSetRows, s.batting, std::move(batting));
        kReplayViewer.call(kit::lvSetRows, s.pitching, std::move(pitching));
    }
}

// ---- the window -----------------------------------------------------------------------------

bool gameLoaded() { return replayStepper().game() >= 1; }

// The park record of the shown game's header (0 when none is loaded).
int shownParkRecord()
{
    if (!gameLoaded())
        return 0;
    const ReplayStepper& st = replayStepper();
    return replayWhole(st.day().row(st.game(), 1), kHdrParkRecord);
}

void showFailure(const std::string& text)
{
    if (!text.empty())
        kit::msgBox(kReplayViewer.name(), "Game Replay Viewer", text, "OK");
}

// Shows the loaded game from its first row, without pauses.
void drawGameFromStart()
{
    if (!gSession || !gameLoaded())
        return;
    gSession->pacer.stopAutoplay();
    showFailure(replayStepper().openDate(gSession->view).error);
}

void setSpeed(int thumb) { replayStepper().setSpeed(replaySpeedFactor(thumb)); }

// What an opening reads of the league's archives: the archive files and the
// date of the latest archive's first game, over the archive folder's path
// only, so that a worker can read it.
struct LatestArchive {
    std::vector<std::string> files;
    ReplayArchives lister;
    ReplayArchives::Choice choice;
};

LatestArchive readLatestArchive(const std::string& folder)
{
    LatestArchive a{listReplayArchiveFiles(folder), ReplayArchives(folder), {}};
    if (!a.files.empty())
        a.choice = a.lister.load(kLatestArchive, 1);
    return a;
}

// Takes what was read as the viewer's: the file names, the listing and the
// date shown.
void takeLatestArchive(LatestArchive a)
{
    gReplayArchiveFiles.dim(900);
    for (size_t i = 0; i < a.files.size() && i <= 900; ++i)
        gReplayArchiveFiles.store(static_cast<int>(i), a.files[i]);
    ReplayArchives& archives = replayArchives();
    archives.forget();
    if (a.files.empty()) {
        replayStepper().showDay(ReplayDay{}, -1);
        return;
    }
    archives.takeListing(std::move(a.lister));
    ReplayArchives::Choice& c = a.choice;
    if (c.listed)
        kReplayViewer.clearItems(C::PlayLog);
    showFailure(c.error);
    replayStepper().showDay(c.loaded ? std::move(c.day) : ReplayDay{}, c.loaded ? c.slot : -1);
}

void loadLatestArchive() { takeLatestArchive(readLatestArchive(replayArchivePath(""))); }

// The loaded game's park pictures and logos are read on a worker while the
// window opens; the drawing one turn later finds them read.
void prefetchGamePictures()
{
    if (!gameLoaded())
        return;
    const ReplayStepper& st = replayStepper();
    const std::string header = st.day().row(st.game(), 1);
    const std::string park = ViewerView::parkRow(replayField(header, kHdrParkModel), replayWhole(header, kHdrParkRecord));
    prefetchParkPictures(numberedField(park, 2, '|'));
    std::vector<std::string> logos;
    for (int32_t team : {replayWhole(header, kHdrVisitorTeam), replayWhole(header, kHdrHomeTeam)})
        if (team >= 1 && team <= gLeague.gNumTeams)
            logos.push_back(teamLogoFile(team));
    prefetchPictureFiles(logos);
}

// The loaded game is drawn on the opening timer's ticks, each a turn of the
// event loop of its own: the game one tick after the opening (the window made
// and painted first), its pictures (the photos, the logos, the park panel and
// the field view, drawn once) on the next.
enum class OpeningDrawing { None, Game, Pictures };
OpeningDrawing gOpeningDrawing = OpeningDrawing::None;

void startDrawing()
{
    gOpeningDrawing = OpeningDrawing::Game;
    kit::answerAwaited();
    kit::timerStart(kReplayViewer.name(), kReplayViewer.id(C::OpeningTimer), 1);
}

// The drawings' end, done or not (the window closing first: what was held
// back is not drawn).
void drawingEnded()
{
    if (gOpeningDrawing == OpeningDrawing::None)
        return;
    gOpeningDrawing = OpeningDrawing::None;
    releaseFieldView();
    kit::timerStop(kReplayViewer.name(), kReplayViewer.id(C::OpeningTimer));
    kit::answerArrived();
}

void drawOpeningGame()
{
    if (gOpeningDrawing == OpeningDrawing::Pictures) {
        const bool fieldView = releaseFieldView();
        drawingEnded();
        if (gSession)
            gSession->view.runHeldPictures();
        if (fieldView)
            drawFieldView();
        return;
    }
    if (gOpeningDrawing != OpeningDrawing::Game)
        return;
    if (!gameLoaded() || !gSession) {
        drawingEnded();
        return;
    }
    holdFieldView();
    gSession->view.holdLineScore();
    gSession->view.holdPictures();
    drawGameFromStart();
    gSession->view.releaseLineScore();
    kReplayViewer.call(kit::setSliderValue, C::Speed, kStartThumb);
    setSpeed(kStartThumb);
    if (settings(kScoreboardAutoKey, "", "G", 0) == "Enabled")
        FORM94_Display(kReplayViewer.name());
    gOpeningDrawing = OpeningDrawing::Pictures; // the timer runs on for them
}

// The opening reads the archives on a worker; what it read is taken when it
// arrives, while the same opening's window is still open, and the game it
// loaded is then drawn.
unsigned gArchiveReads = 0; // the number of the latest opening's read

void archiveArrived(LatestArchive read)
{
    takeLatestArchive(std::move(read));
    if (gReplayArchiveFiles.value(0).empty()) {
        kit::msgBox(kReplayViewer.name(), kReplayArchiveLoadTitle, kNoReplaysText, "OK");
        return;
    }
    prefetchGamePictures();
    if (gameLoaded())
        startDrawing();
}

void readLatestArchiveOnWorker()
{
    const unsigned number = ++gArchiveReads;
    askServer(kReplayViewer.name(), [folder = replayArchivePath("")] { return readLatestArchive(folder); },
              [number](LatestArchive& read) {
                  if (number == gArchiveReads)
                      archiveArrived(std::move(read));
              });
}

void started()
{
    const std::string form = kReplayViewer.name();
    kit::setTooltipDelays(form, 1200, 5000, 1200);
    formSizeRestore(form, kSizeKey, kPlaceKey, kMaxWidth, kMaxHeight);
    layoutViewer();
    kit::formSetOpacity(form, 0);
    simplePanel(form, kReplayViewer.id(C::VisitorPanel));
    simplePanel(form, kReplayViewer.id(C::HomePanel));
    const std::string icon = programPicture("$HLXICON2");
    if (!icon.empty()) {
        kit::formSetIcon(form, icon);
        kit::pictureFree(icon);
    }
    gSession = std::make_unique<Session>();
    gSession->pacer.failed = showFailure;
    // the scoreboard's tiles keep the replay's beat
    gSession->pacer.tiles = scoreboardShow;
    ReplayStepper& st = replayStepper();
    st.setClosing(false);
    st.stopAutoplay();
    setSpeed(kStartThumb);
    gReplayViewerLayer = 1;
    // the former day stays out of view until the latest archive's is read
    st.showDay(ReplayDay{}, -1);
    readLatestArchiveOnWorker();
}

void shown()
{
    const std::string form = kReplayViewer.name();
    if (kit::formExists("Form2"))
        kit::formMinimise("Form2", true);
    if (gTooltipsOff == 1) {
        gTooltipsOff = 0;
        gReplayTooltipsForced = 1;
    }
    kit::formFade(form, 50, 100, 5, 1);
}

void closing()
{
    const std::string form = kReplayViewer.name();
    ReplayStepper& st = replayStepper();
    drawingEnded();
    ++gArchiveReads; // an archive still being read is not taken
    // the step in progress ends here: nothing reaches the controls once they are gone
    st.setClosing(true);
    if (gSession)
        gSession->pacer.stopAutoplay();
    kit::timerStop(form, kReplayViewer.id(C::PaceTimer));
    kit::timerStop(form, kReplayViewer.id(C::StepPauseTimer));
    gSession.reset();
    kit::formFade(form, 50, 0, 5, 1);
    if (kit::formExists("Form2") && kit::formMinimised("Form2"))
        kit::formMinimise("Form2", false);
    formSizeSave(form, kSizeKey, kPlaceKey, kMaxWidth, kMaxHeight);
    if (gReplayTooltipsForced == 1) {
        gTooltipsOff = 1;
        gReplayTooltipsForced = 0;
    }
}

// Form event 102: the drawn parts again, for a loaded game only.
void redraw()
{
    if (!gameLoaded() || !gSession)
        return;
    // the same game at another size: the play's text stays
    parkViewShow(numberedField(gCurrentParkRow, 2, '|'), 2);
    parkPanel(shownParkRecord());
    simplePanel(kReplayViewer.name(), kReplayViewer.id(C::VisitorPanel));
    simplePanel(kReplayViewer.name(), kReplayViewer.id(C::HomePanel));
    gSession->view.drawLineScore();
    gSession->view.redrawPictures();
    boxFill();
}

// The exit button, and the close box the same way: the play stops and the viewer closes.
void exitViewer()
{
    replayStepper().setClosing(true);
    if (gSession)
        gSession->pacer.stopAutoplay();
    kReplayViewer.setText(C::Commentary, "Shutting down, please wait ...");
    kit::formClose(kReplayViewer.name());
}

void windowEvents(int cmsg, int cval, int& cancel)
{
    switch (cmsg) {
    case kit::EvCloseRequest:
        cancel = 1; // the viewer closes itself as its exit does
        exitViewer();
        break;
    case kit::EvStarted: started(); break;
    case kit::EvShown: shown(); break;
    case kit::EvSize:
        layoutViewer();
        redraw();
        break;
    case kit::EvPosted:
        if (cval == -1)
            drawGameFromStart();
        break;
    case kit::EvClose: closing(); break;
    default: break;
    }
}

void step()
{
    if (!gSession)
        return;
    gSession->pacer.stopAutoplay();
    if (gameLoaded() && !replayArchives().archiveName().empty())
        gSession->pacer.run({ReplayMode::Step, true, false, false});
}

// The step button's second event: a step whatever the archive name, left to
// the engine's own guards (no game, a call in progress), then a second's
// pause. A step asked during the pause waits for its end; the pause is a
// timer, so the window and the other replays go on meanwhile.
void stepAgainNow()
{
    if (!gSession)
        return;
    if (gameLoaded())
        gSession->pacer.run({ReplayMode::Step, true, false, false});
    gSession->stepPausing = true;
    kit::timerStart(kReplayViewer.name(), kReplayViewer.id(C::StepPauseTimer), kStepPauseMs);
}

void stepAgain()
{
    if (!gSession)
        return;
    if (gSession->stepPausing)
        ++gSession->stepsWaiting;
    else
        stepAgainNow();
}

void stepPauseOver()
{
    kit::timerStop(kReplayViewer.name(), kReplayViewer.id(C::StepPauseTimer));
    if (!gSession)
        return;
    gSession->stepPausing = false;
    if (gSession->stepsWaiting > 0) {
        --gSession->stepsWaiting;
        stepAgainNow();
    }
}

void autoplay(const char* commentary, C label)
{
    if (!gSession || !gameLoaded())
        return;
    kReplayViewer.setText(label, commentary);
    gSession->pacer.startAutoplay();
}

void buttonClick(C control)
{
    switch (control) {
    case C::Start: autoplay("Replay starting ...", C::Announcement); break;
    case C::Step: step(); break;
    case C::Pause:
        if (gSession)
            gSession->pacer.stopAutoplay();
        kReplayViewer.setText(C::Commentary, "Replay paused ... ");
        break;
    case C::Resume: autoplay("Replay resuming ...", C::Commentary); break;
    case C::Exit: exitViewer(); break;
    case C::BoxScore:
        if (!gameLoaded())
            break;
        gReplayViewerLayer = 2;
        if (gSession)
            gSession->pacer.stopAutoplay();
        boxFill();
        kReplayViewer.displayLayer(2);
        break;
    case C::Scoreboard: FORM94_Display(kReplayViewer.name()); break;
    case C::Archives: FORM93_Display(kReplayViewer.name()); break;
    case C::Game:
        gReplayViewerLayer = 1;
        kReplayViewer.displayLayer(1);
        if (gSession && gameLoaded())
            gSession->pacer.startAutoplay();
        break;
    default: break;
    }
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    const C control = static_cast<C>(cid);
    if (replayListSpec(control)) {
        replayListEvent(control, cmsg);
        return;
    }
    if (control == C::Step && cmsg == kStepAgain) {
        stepAgain();
        return;
    }
    if (auto it = gPress.find(control); it != gPress.end()) {
        pictureButtonPress(kReplayViewer.name(), cid, cmsg, it->second);
        if (cmsg == kit::EvClick)
            buttonClick(control);
        return;
    }
    switch (control) {
    case C::Form: windowEvents(cmsg, cval, cancel); break;
    case C::PaceTimer:
        if (cmsg == kit::EvTimer && gSession)
            gSession->pacer.onTick();
        break;
    case C::OpeningTimer:
        if (cmsg == kit::EvTimer)
            drawOpeningGame();
        break;
    case C::StepPauseTimer:
        if (cmsg == kit::EvTimer)
            stepPauseOver();
        break;
    case C::Speed:
        if (cmsg == kit::EvChange || cmsg == kit::EvPosted)
            setSpeed(cval);
        else if (cmsg == kit::EvTooltip)
            kit::setTooltipText(replaySpeedTooltip(replayStepper().speed()));
        break;
    case C::Reference:
        if (cmsg == kit::EvClick && gameLoaded()) {
            showParkReferencePhoto(shownParkRecord());
        } else if (cmsg == kit::EvOwnerDraw) {
            std::string form = kReplayViewer.name();
            drawOwnerButton(form, cid, cval, 36, 18, kPlainFont);
        }
        break;
    default: break;
    }
}

} // namespace
} // namespace replay_viewer_cpp

ReplayStepper& replayStepper()
{
    static ReplayStepper stepper;
    return stepper;
}

ReplayArchives& replayArchives()
{
    static ReplayArchives archives;
    return archives;
}

std::vector<std::string> listReplayArchiveFiles(const std::string& nativeFolder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(nativeFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() >= 11 && upperAscii(name.substr(name.size() - 11)) == "REPLAYS.TXT" && it->is_regular_file(ec))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), std::greater<>());
    return names;
}

int replaySpeedFactor(int thumb) { return 30 - std::clamp(thumb, 0, 30); }

std::string replaySpeedTooltip(int factor)
{
    const int d = 30 - factor;
    if (d <= 0)
        return "Slowest";
    if (d >= 30)
        return "Fastest";
    return "Animation Speed: " + std::string(d < 10 ? "0" : "") + std::to_string(d) + " / 30";
}

std::string captionText(std::string text)
{
    std::replace(text.begin(), text.end(), '|', '\n');
    return text;
}

bool replayViewerOpen()
{
    using namespace replay_viewer_cpp;
    return gSession && kit::formExists(kReplayViewer.name());
}

bool replayViewerShowGame(int slot)
{
    using namespace replay_viewer_cpp;
    if (!replayViewerOpen())
        return false;
    ReplayStepper& st = replayStepper();
    if (st.busy())
        return false;
    gSession->view.clearLineScore();
    if (!st.chooseGame(slot))
        return false;
    gSession->pacer.onTick();
    // the line score of the row the game stands at (before the last row at its end)
    const int p = st.position(slot), n = st.day().count(slot);
    const std::string row = p >= 1 && p < n ? st.day().row(slot, p) : p == n ? st.day().row(slot, n - 1) : std::string();
    gSession->view.applyLineScore(replayField(row, kPlayVisitorInnings) + "|" + replayField(row, kPlayVisitorRhe),
                                  replayField(row, kPlayHomeInnings) + "|" + replayField(row, kPlayHomeRhe));
    if (gReplayViewerLayer == 2) {
        boxFill();
        kReplayViewer.displayLayer(2);
    }
    return true;
}

bool replayViewerRefreshTiles()
{
    using namespace replay_viewer_cpp;
    if (!replayViewerOpen())
        return false;
    gSession->pacer.refreshTiles();
    return true;
}

void replayViewerClearGame()
{
    using namespace replay_viewer_cpp;
    if (!replayViewerOpen())
        return;
    gSession->view.clearLineScore();
    kReplayViewer.clearItems(C::PlayLog);
}

void replayLoadLatestWhenNone()
{
    using namespace replay_viewer_cpp;
    if (!replayViewerOpen() && replayStepper().game() < 1 && replayArchives().archiveName().empty())
        loadLatestArchive();
}

void FORM91_Display(const std::string& parent)
{
    using namespace replay_viewer_cpp;
    // the buttons' skin pictures are read on a worker while the controls are made
    if (!kit::formExists(kReplayViewer.name())) {
        std::vector<std::string> buttons;
        for (const ButtonArt& art : kButtonArt)
            buttons.push_back(nb_prog_loc + "skn\\" + art.file);
        prefetchPictureFiles(buttons);
    }
    kit::allowLoadingEvents(true);
    kit::formCreate(kReplayViewer.name(), "Game Replay Viewer", 0, 0, 157, 47, "_CKZ", parent);
}

void openReplayViewerFromMain()
{
    if (kit::formExists(kBoxScoreViewer.name()))
        kit::formClose(kBoxScoreViewer.name());
    FORM91_Display("");
    if (kit::formExists(kReplayViewer.name()) && kit::formMinimised(kReplayViewer.name()))
        kit::formMinimise(kReplayViewer.name(), false);
}

WindowRoute replayViewerWindow()
{
    using namespace replay_viewer_cpp;
    return {kReplayViewer.name(), design, events, FORM91_Display};
}
