#include "platform/strings.h"
#include "engines/replay/replaystep.h"

#include <algorithm>
#include <utility>

#include "engines/replay/fieldview.h"
#include "engines/replay/replaytexts.h"
#include "frame/random.h"
#include "frame/texthelpers.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playername.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"

namespace {

std::string afterFirstBlank(const std::string& text)
{
    const size_t blank = text.find(' ');
    return blank == std::string::npos ? std::string() : text.substr(blank + 1);
}

std::string lineText(const std::string& row, int innings, int rhe)
{
    return replayField(row, innings) + "|" + replayField(row, rhe);
}

// The outs a play row shows; a damaged row's count below none shows none.
int playRowOuts(const std::string& row) { return std::max(0, replayWhole(row, kPlayOuts)); }

} // namespace

ReplayPlayer databaseReplayPlayer(int32_t id)
{
    ReplayPlayer p;
    p.name = db1Get(id, 1);
    p.bats = db1Get(id, 14);
    p.throws = db1Get(id, 15);
    p.simId = db2Get(id, 506);
    return p;
}

ReplayStepper::ReplayStepper(ReplayPlayerLookup lookup, std::function<int()> pitchDraw)
    : lookup_(std::move(lookup)), pitchDraw_(std::move(pitchDraw))
{
    if (!pitchDraw_)
        pitchDraw_ = [] { return static_cast<int>(mwcRandomBetween(1, 9)); };
    positions_.dim(ArrayBounds{1, kReplayGameSlots});
}

void ReplayStepper::showDay(ReplayDay day, int slot)
{
    stages_.clear();
    running_ = false;
    stopAutoplay();
    day_ = std::move(day);
    positions_.fill(1);
    game_ = slot;
}

int ReplayStepper::position(int slot) const { return positions_.inBounds(slot) ? positions_.get(slot) : 0; }

void ReplayStepper::setPosition(int slot, int p) { positions_.set(slot, p); }

bool ReplayStepper::placeGame(int slot, int p)
{
    if (busy() || !positions_.inBounds(slot))
        return false;
    positions_.set(slot, p);
    return true;
}

void ReplayStepper::setSpeed(int speed) { speed_ = std::clamp(speed, 0, 30); }

void ReplayStepper::setClosing(bool closing)
{
    closing_ = closing;
    if (closing)
        stopAutoplay();
}

bool ReplayStepper::begin(const ReplayCall& call)
{
    if (busy())
        return false;
    c_ = CallState{};
    c_.call = call;
    running_ = true;
    afterItem_ = false;
    stages_.push_back({[this](ReplayView& v) -> std::optional<int> {
        frame(v);
        return std::nullopt;
    }});
    return true;
}

void ReplayStepper::startAutoplay()
{
    autoplay_ = true;
    autoplayWaiting_ = false;
    if (!busy())
        begin({ReplayMode::Step, true, false, false});
}

bool ReplayStepper::chooseGame(int slot)
{
    if (busy())
        return false;
    game_ = slot;
    const bool atEnd = day_.count(slot) > 0 && position(slot) >= day_.count(slot);
    return begin({ReplayMode::Step, atEnd, true, true});
}

ReplayTick ReplayStepper::openDate(ReplayView& view)
{
    ReplayTick t = run({ReplayMode::Opening, false, true, true}, view);
    if (!t.error.empty() || t.result == 0)
        return t;
    return run({ReplayMode::Step, false, true, false}, view);
}

ReplayTick ReplayStepper::run(const ReplayCall& call, ReplayView& view)
{
    if (!begin(call))
        return {};
    for (;;) {
        ReplayTick t = tick(view);
        if (t.ended)
            return t;
        if (t.delayMs < 0)
            return t;
    }
}

ReplayTick ReplayStepper::endCall(int result, std::string error)
{
    stages_.clear();
    running_ = false;
    ReplayTick t;
    t.ended = true;
    t.result = result;
    t.error = std::move(error);
    if (result == 1)
        shownGame_ = c_.g; // the common exit
    if (!t.error.empty() || closing_)
        stopAutoplay();
    if (autoplay_) {
        if (result == 1 && hasRowsLeft(game_)) {
            autoplayWaiting_ = true;
            t.delayMs = autoplayWaitMs();
        } else {
            stopAutoplay(); // the shown game is over: its final display is on screen
        }
    }
    return t;
}

ReplayTick ReplayStepper::tick(ReplayView& view)
{
    if (!running_) {
        if (!autoplayWaiting_ || !autoplay_)
            return {};
        autoplayWaiting_ = false;
        begin({ReplayMode::Step, true, false, false});
    }
    if (afterItem_ && closing_)
        return endCall(1, {}); // the viewer closed while an item was on show
    try {
        while (!stages_.empty()) {
            Stage stage = std::move(stages_.front());
            stages_.pop_front();
            const std::optional<int> delay = stage.run(view);
            if (!running_) // the frame found nothing to show
                return endCall(0, {});
            afterItem_ = stage.item;
            if (stage.item && closing_)
                return endCall(1, {});
            if (delay && !stages_.empty()) {
                ReplayTick t;
                t.delayMs = *delay;
                return t;
            }
        }
    } catch (...) {
        return endCall(1, "Error " + numText(currentErrorNumber()) + " in playbyplay()");
    }
    return endCall(1, {});
}

ReplayPlayer ReplayStepper::player(int32_t id) const
{
    if (id <= 0)
        return {};
    try {
        return lookup_(id);
    } catch (...) {
        return {};
    }
}

void ReplayStepper::names(ReplayView& v, bool upperScoreNames)
{
    const std::string visitor = replayField(c_.header, kHdrVisitor), home = replayField(c_.header, kHdrHome);
    v.text(ReplayText::BoxVisitorName, " " + visitor);
    v.text(ReplayText::BoxHomeName, " " + home);
    v.text(ReplayText::VisitorScoreName, " " + (upperScoreNames ? upperAscii(visitor) : visitor));
    v.text(ReplayText::HomeScoreName, " " + (upperScoreNames ? upperAscii(home) : home));
    v.text(ReplayText::VisitorName, visitor);
    v.text(ReplayText::HomeName, home);
    visitorShown_ = visitor;
    homeShown_ = home;
}

void ReplayStepper::frame(ReplayView& v)
{
    const int g = c_.g = game_;
    if (g < 1 || g > kReplayGameSlots) {
        running_ = false; // no game chosen: nothing to show
        return;
    }
    // the second game of a double-header shown: its first game counts as over
    const std::string header = day_.row(g, 1);
    if (g > 1 && replayNumber(header, kHdrDoubleHeader) == 2 &&
        replayField(header, kHdrVisitor) == replayField(day_.row(g - 1, 1), kHdrVisitor))
        setPosition(g - 1, day_.count(g - 1));
    const int n = day_.count(g);
    if (header.empty() || n <= 0) {
        running_ = false;
        return;
    }
    int p = position(g);
    if (p == 0)
        setPosition(g, p = 1);
    c_.header = header;
    if (p == 1) {
        c_.current = c_.next = day_.row(g, 2);
        c_.nextIndex = 2;
    } else if (p >= 2 && p <= n) {
        c_.current = day_.row(g, p);
        c_.next = day_.row(g, p + 1);
        c_.previous = day_.row(g, p - 1);
        c_.nextIndex = p + 1;
    }
    v.text(ReplayText::Date, replayField(header, kHdrDate));
    const std::string& scoreRow = p >= 1 && p < n ? c_.current : c_.previous;
    v.lineScore(lineText(scoreRow, kPlayVisitorInnings, kPlayVisitorRhe), lineText(scoreRow, kPlayHomeInnings, kPlayHomeRhe),
                replayField(scoreRow, kPlayHalf));
    if (c_.call.park) {
        v.park(replayField(header, kHdrParkModel), replayWhole(header, kHdrParkRecord));
        v.logo(ReplaySide::Visitor, replayWhole(header, kHdrVisitorTeam));
        v.logo(ReplaySide::Home, replayWhole(header, kHdrHomeTeam));
        v.baseState(0, "", "", "");
        v.scopeRow(c_.next);
    }
    if (p >= n) {
        finalDisplay(v, c_.current);
        return;
    }
    if (c_.call.mode == ReplayMode::Step && c_.nextIndex == n) {
        // The next row is the final row: it holds the attendance and the
        // decisions, not a play, so the step shows the final display at once.
        finalDisplay(v, c_.next);
        if (c_.call.advance)
            advanceAll();
        return;
    }
    if (g != shownGame_)
        gameHeader(v);
    if (c_.call.mode == ReplayMode::Opening) {
        opening(v);
        return;
    }
    if (c_.call.mode != ReplayMode::Step)
        return;
    currentPlayers(v);
    refreshBefore(v);
    lineups(v, c_.current);
    if (c_.call.advance)
        queueCommentary();
    stages_.push_back({[this](ReplayView&) -> std::optional<int> {
        if (c_.call.noWait)
            return std::nullopt;
        return pauseMs(); // between the commentary and the field after the play
    }});
    stages_.push_back({[this](ReplayView& view) -> std::optional<int> {
        refreshAfter(view);
        if (c_.call.advance)
            transition(view);
        if (position(c_.g) > 2 && !c_.call.noWait)
            return pauseMs();
        return std::nullopt;
    }});
    stages_.push_back({[this](ReplayView&) -> std::optional<int> {
        if (c_.call.advance)
            advanceAll();
        return std::nullopt;
    }});
}

void ReplayStepper::gameHeader(ReplayView& v)
{
    names(v, false);
    v.text(ReplayText::Announcement, "");
    v.text(ReplayText::Weather, weatherText(c_.header));
}

void ReplayStepper::opening(ReplayView& v)
{
    v.baseState(0, "", "", "");
    names(v, false);
    v.text(ReplayText::Weather, weatherText(c_.header));
    v.text(ReplayText::Inning, "TOP 1ST");
    // the first batter of the visitors and the home team's pitcher
    const int slot = replayWhole(c_.next, kPlayBatterSlot);
    const ReplayPlayer batter =
        player(static_cast<int32_t>(valText(replayItem(replayField(c_.next, kPlayVisitorLineup - 1 + slot), 1, '-'))));
    if (batter.simId > 0)
        v.photo(ReplayPerson::Batter, batter.simId);
    const std::string batterShort = shortPlayerName(batter.name);
    v.text(ReplayText::Batter, batterShort);
    const ReplayPlayer pitcher =
        player(static_cast<int32_t>(valText(replayItem(replayField(c_.next, kPlayHomePitcher), 1, '-'))));
    if (pitcher.simId > 0)
        v.photo(ReplayPerson::Pitcher, pitcher.simId);
    const std::string pitcherShort = shortPlayerName(pitcher.name);
    v.text(ReplayText::Pitcher, pitcherShort);
    ReplayFieldLabels labels;
    labels[0] = batterShort;
    labels[1] = battingSide(batter.bats, pitcher.throws);
    for (int b = 0; b < 3; ++b)
        labels[static_cast<size_t>(2 + b)] = replayField(c_.current, kPlayRunnerFirst + b);
    labels[5] = pitcherShort;
    for (int f = 0; f < 8; ++f)
        labels[static_cast<size_t>(6 + f)] = replayField(c_.next, kPlayCatcher + f);
    v.fieldLabels(labels);
    v.scopeRow(c_.current);
    boxEnabled_ = true;
}

void ReplayStepper::currentPlayers(ReplayView& v)
{
    const std::string& row = c_.current;
    c_.slot = replayWhole(row, kPlayBatterSlot);
    c_.half = replayField(row, kPlayHalf);
    c_.inning = replayField(row, kPlayInning);
    if (position(c_.g) < 2)
        setPosition(c_.g, 2);
    const std::string visitor = replayField(c_.header, kHdrVisitor), home = replayField(c_.header, kHdrHome);
    if (visitorShown_ != visitor) {
        v.text(ReplayText::VisitorName, visitor);
        visitorShown_ = visitor;
    }
    if (homeShown_ != home) {
        v.text(ReplayText::HomeName, home);
        homeShown_ = home;
    }
    const bool top = c_.half == "Top", bottom = c_.half == "Bottom";
    const int batterField = top ? kPlayVisitorLineup - 1 + c_.slot : bottom ? kPlayHomeLineup - 1 + c_.slot : 0;
    ReplayPlayer batter;
    if (batterField > 0)
        batter = player(static_cast<int32_t>(valText(replayItem(replayField(row, batterField), 1, '-'))));
    const double flag = replayNumber(row, kPlayBatterFlag);
    if (flag == 1 || flag == -1)
        c_.batterSurname = afterFirstBlank(shortPlayerName(batter.name));
    const std::string banner = inningBanner(c_.half, c_.inning);
    if (!banner.empty())
        v.text(ReplayText::Inning, banner);
    if (batterField > 0 && batter.simId > 0)
        v.photo(ReplayPerson::Batter, batter.simId);
    if (top || bottom) {
        c_.batterShort = shortPlayerName(batter.name);
        c_.batterBats = batter.bats;
        v.text(ReplayText::Batter, c_.batterShort);
    }
    const int pitcherField = top ? kPlayHomePitcher : kPlayVisitorPitcher;
    const ReplayPlayer pitcher =
        player(static_cast<int32_t>(valText(replayItem(replayField(row, pitcherField), 1, '-'))));
    const std::string pitcherShort = shortPlayerName(pitcher.name);
    const std::string label = pitcherShort + ", " + pitcher.throws;
    if (replayField(row, kPlayBefore).empty()) {
        c_.pitcherSurname = afterFirstBlank(pitcherShort);
        if (pitcher.simId > 0)
            v.photo(ReplayPerson::Pitcher, pitcher.simId);
        if (top || bottom) {
            c_.pitcherLabel = label;
            c_.pitcherThrows = pitcher.throws;
            v.text(ReplayText::Pitcher, label);
        }
    } else {
        // the pitch phrases then name him with his hand ("Doe, R")
        c_.pitcherLabel = label;
        c_.pitcherThrows = pitcher.throws;
        c_.pitcherSurname = afterFirstBlank(label);
        if (pitcher.simId > 0)
            v.photo(ReplayPerson::Pitcher, pitcher.simId);
        v.text(ReplayText::Pitcher, label);
    }
}

void ReplayStepper::refreshBefore(ReplayView& v)
{
    const std::string& row = c_.current;
    v.scopeRow(row);
    v.text(ReplayText::Alignment, alignmentText(row));
    basesAndFielders(v, row, c_.batterShort, battingSide(c_.batterBats, c_.pitcherThrows));
}

void ReplayStepper::basesAndFielders(ReplayView& v, const std::string& row, const std::string& batter,
                                     const std::string& side)
{
    const std::string r1 = replayField(row, kPlayRunnerFirst), r2 = replayField(row, kPlayRunnerFirst + 1),
                      r3 = replayField(row, kPlayRunnerFirst + 2);
    v.baseState(playRowOuts(row), r1, r2, r3);
    ReplayFieldLabels labels;
    labels[0] = batter;
    labels[1] = side;
    labels[2] = r1;
    labels[3] = r2;
    labels[4] = r3;
    labels[5] = c_.pitcherLabel;
    for (int f = 0; f < 8; ++f)
        labels[static_cast<size_t>(6 + f)] = replayField(row, kPlayCatcher + f);
    v.fieldLabels(labels);
}

void ReplayStepper::lineups(ReplayView& v, const std::string& row)
{
    for (int side = 0; side < 2; ++side) {
        const bool first = !listFilled_[side];
        const int base = side == 0 ? kPlayVisitorLineup : kPlayHomeLineup;
        ReplayLineup rows; // empty texts (no "{}": clang 14 crashes value-initialising this array)
        for (int r = 0; r < 9; ++r) {
            try {
                const std::string token = replayField(row, base + r);
                const int32_t id = static_cast<int32_t>(valText(replayItem(token, 1, '-')));
                const std::string name = id > 0 ? shortPlayerName(lookup_(id).name) : std::string();
                rows[static_cast<size_t>(r)] = lineupCells(r + 1, token, name, first);
            } catch (...) {
                if (!first)
                    throw; // a refresh has no protection of its own
            }
        }
        const ReplaySide s = side == 0 ? ReplaySide::Visitor : ReplaySide::Home;
        v.lineup(s, rows, first);
        listFilled_[side] = true;
        if (c_.slot >= 1 && c_.slot <= 9 && c_.half == (side == 0 ? "Top" : "Bottom"))
            v.markBatter(s, c_.slot - 1);
    }
}

void ReplayStepper::queueCommentary()
{
    stages_.push_back({[](ReplayView& v) -> std::optional<int> {
        v.text(ReplayText::Announcement, "");
        return std::nullopt;
    }});
    const std::string next = c_.next;
    for (int f = kPlayBefore; f <= kPlayAfter + 2; ++f) {
        const std::string field = replayField(next, f);
        const int count = replayItemCount(field, '|');
        for (int k = 2; k <= count; ++k) {
            if (f == kPlayText) {
                if (k > 2)
                    continue; // the whole play was shown with its first sentence
                stages_.push_back({[this, next](ReplayView& v) -> std::optional<int> {
                    if (!rowStealsWithoutPitch(next))
                        v.text(ReplayText::Commentary,
                               pitchPhrase(pitchDraw_(), c_.batterSurname, c_.pitcherSurname));
                    // the pause between the pitch and its result
                    return position(c_.g) >= 2 && !c_.call.noWait ? pauseMs() : 0;
                }});
                stages_.push_back({[field](ReplayView& v) -> std::optional<int> {
                                       const std::string play = playText(field);
                                       v.text(ReplayText::Commentary, play);
                                       v.logLine(play);
                                       return 0;
                                   },
                                   true});
                continue;
            }
            const std::string item = replayItem(field, k, '|');
            stages_.push_back({[item](ReplayView& v) -> std::optional<int> {
                                   v.text(ReplayText::Announcement, item);
                                   v.logLine(item);
                                   return 0;
                               },
                               true});
        }
    }
}

void ReplayStepper::refreshAfter(ReplayView& v)
{
    const std::string& row = c_.next;
    basesAndFielders(v, row, "", ""); // the batter's labels are gone after the play
    // the lines shown with the play's text count that play
    v.scopeRow(scopeRowAfterPlay(c_.current, row));
    // and so do the lineups' figures, the batter who made it still marked
    lineups(v, row);
    v.lineScore(lineText(row, kPlayVisitorInnings, kPlayVisitorRhe), lineText(row, kPlayHomeInnings, kPlayHomeRhe),
                replayField(row, kPlayHalf));
}

void ReplayStepper::transition(ReplayView& v)
{
    const HalfInningBreak b = halfInningBreak(replayField(c_.next, kPlayEndCode), c_.inning);
    size_t line = 0;
    for (const std::string* banner : {&b.middleBanner, &b.endBanner}) {
        if (banner->empty())
            continue;
        v.baseState(0, "", "", "");
        v.text(ReplayText::Inning, *banner);
        for (int i = 0; i < 3 && line < b.log.size(); ++i)
            v.logLine(b.log[line++]);
    }
    const int32_t visitor = replayWhole(c_.header, kHdrVisitorTeam), home = replayWhole(c_.header, kHdrHomeTeam);
    if (b.logosFirst == 1) {
        v.logo(ReplaySide::Visitor, visitor);
        v.logo(ReplaySide::Home, home);
    } else if (b.logosFirst == 2) {
        v.logo(ReplaySide::Home, home);
        v.logo(ReplaySide::Visitor, visitor);
    }
}

void ReplayStepper::advanceAll()
{
    for (int s = 1; s <= kReplayGameSlots; ++s) {
        const int p = position(s), n = day_.count(s);
        if (p >= n)
            continue;
        bool moves = true;
        if (s != c_.g && replayNumber(day_.row(s, 1), kHdrDoubleHeader) == 2)
            // a second game waits for its first game (the slot before it);
            // a second game in slot 1 has none to wait for
            moves = s == 1 || position(s - 1) == day_.count(s - 1);
        if (moves)
            setPosition(s, p + 1);
    }
}

void ReplayStepper::finalDisplay(ReplayView& v, const std::string& finalRow)
{
    v.baseState(0, "", "", "");
    v.fieldLabels(ReplayFieldLabels{});
    names(v, true);
    v.text(ReplayText::Commentary, "");
    v.text(ReplayText::Announcement, "");
    v.text(ReplayText::Weather, weatherText(c_.header));
    v.text(ReplayText::Inning, "GAME OVER");
    v.text(ReplayText::Announcement, attendanceText(replayNumber(finalRow, 2)));
    const ReplayDecisions d = replayDecisions(finalRow);
    if (!d.winning.empty()) {
        v.scopeLine(ReplayPerson::Pitcher, "  " + decisionLabel(d.winning));
        v.text(ReplayText::Pitcher, decisionText(d.winning));
        const ReplayPlayer p = player(decisionPlayer(d.winning));
        if (p.simId > 0)
            v.photo(ReplayPerson::Pitcher, p.simId);
    }
    v.text(ReplayText::Commentary, decisionsText(d));
    if (!d.performer.empty()) {
        v.scopeLine(ReplayPerson::Batter, "     Game MVP");
        const std::string text = trimLeadingBlanks(decisionText(d.performer));
        v.text(ReplayText::Batter, text);
        const ReplayPlayer p = player(decisionPlayer(d.performer));
        if (p.simId > 0)
            v.photo(ReplayPerson::Batter, p.simId);
    }
}
