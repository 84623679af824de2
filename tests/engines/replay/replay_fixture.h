#pragma once
// What the replay tests share: a view that records every call as one line of
// text, replay rows built field by field, and a small table of players.
#include <map>
#include <string>
#include <vector>

#include "engines/replay/replaystep.h"
#include "platform/runtime_error.h"

namespace replaytest {

inline const char* textName(ReplayText t)
{
    switch (t) {
    case ReplayText::Date: return "Date";
    case ReplayText::Weather: return "Weather";
    case ReplayText::VisitorName: return "VisitorName";
    case ReplayText::HomeName: return "HomeName";
    case ReplayText::VisitorScoreName: return "VisitorScoreName";
    case ReplayText::HomeScoreName: return "HomeScoreName";
    case ReplayText::BoxVisitorName: return "BoxVisitorName";
    case ReplayText::BoxHomeName: return "BoxHomeName";
    case ReplayText::Inning: return "Inning";
    case ReplayText::Batter: return "Batter";
    case ReplayText::Pitcher: return "Pitcher";
    case ReplayText::Commentary: return "Commentary";
    case ReplayText::Announcement: return "Announcement";
    case ReplayText::Alignment: return "Alignment";
    }
    return "?";
}

inline const char* sideName(ReplaySide s) { return s == ReplaySide::Visitor ? "Visitor" : "Home"; }
inline const char* personName(ReplayPerson p) { return p == ReplayPerson::Batter ? "Batter" : "Pitcher"; }

// Every call as a line: "text Inning=TOP 1st", "log ...", "lineScore v / h / half",
// "labels a|b|...", "bases outs:r1|r2|r3", "photo Batter 501", "logo Home 4",
// "park key 7", "scopeRow <field 4>", "scopeLine Pitcher text",
// "lineup Visitor first|refresh <row 1 cells>", "mark Visitor 0".
class RecordingView : public ReplayView {
public:
    std::vector<std::string> calls;
    ReplayLineup lastLineup[2];

    void text(ReplayText which, const std::string& t) override { calls.push_back(std::string("text ") + textName(which) + "=" + t); }
    void logLine(const std::string& line) override { calls.push_back("log " + line); }
    void lineScore(const std::string& v, const std::string& h, const std::string& half) override
    {
        calls.push_back("lineScore " + v + " / " + h + " / " + half);
    }
    void fieldLabels(const ReplayFieldLabels& labels) override
    {
        std::string s;
        for (size_t i = 0; i < labels.size(); ++i)
            s += (i ? "|" : "") + labels[i];
        calls.push_back("labels " + s);
    }
    void baseState(int outs, const std::string& a, const std::string& b, const std::string& c) override
    {
        calls.push_back("bases " + std::to_string(outs) + ":" + a + "|" + b + "|" + c);
    }
    void photo(ReplayPerson who, int32_t simId) override
    {
        calls.push_back(std::string("photo ") + personName(who) + " " + std::to_string(simId));
    }
    void logo(ReplaySide side, int32_t team) override
    {
        calls.push_back(std::string("logo ") + sideName(side) + " " + std::to_string(team));
    }
    void park(const std::string& key, int32_t record) override { calls.push_back("park " + key + " " + std::to_string(record)); }
    void scopeRow(const std::string& row) override { calls.push_back("scopeRow " + replayField(row, 4)); }
    void scopeLine(ReplayPerson who, const std::string& line) override
    {
        calls.push_back(std::string("scopeLine ") + personName(who) + " " + line);
    }
    void lineup(ReplaySide side, const ReplayLineup& rows, bool firstFill) override
    {
        lastLineup[side == ReplaySide::Visitor ? 0 : 1] = rows;
        std::string s;
        for (size_t i = 0; i < rows[0].size(); ++i)
            s += (i ? "|" : "") + rows[0][i];
        calls.push_back(std::string("lineup ") + sideName(side) + (firstFill ? " first " : " refresh ") + s);
    }
    void markBatter(ReplaySide side, int row) override
    {
        calls.push_back(std::string("mark ") + sideName(side) + " " + std::to_string(row));
    }

    // The calls that start with a prefix, in order.
    std::vector<std::string> only(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0)
                out.push_back(c);
        return out;
    }
    void clear() { calls.clear(); }
};

// A play row of 53 fields from the fields given by number; field 1 is the game.
inline std::string playRow(int game, const std::map<int, std::string>& fields)
{
    std::string out = std::to_string(game);
    for (int f = 2; f <= 53; ++f) {
        auto it = fields.find(f);
        out += "," + (it == fields.end() ? std::string() : it->second);
    }
    return out;
}

// A header row: game, date, visitor, home, the "^", wind, temperature, archive
// key, records, team numbers, the double-header field, park model and record.
inline std::string headerRow(int game, const std::string& date, const std::string& visitor, const std::string& home,
                             int visitorTeam = 3, int homeTeam = 4, int doubleHeader = 1)
{
    return std::to_string(game) + "," + date + "," + visitor + "," + home + ",^,,,,,NE,12,72,,K1,10-5,8-7," +
           std::to_string(visitorTeam) + "," + std::to_string(homeTeam) + "," + std::to_string(doubleHeader) +
           ",0-5-1950,7";
}

// Players by database id; an id listed in `failing` raises run-time error 9.
struct PlayerTable {
    std::map<int32_t, ReplayPlayer> players;
    std::vector<int32_t> failing;
    ReplayPlayerLookup lookup() const
    {
        return [this](int32_t id) {
            for (int32_t f : failing)
                if (f == id)
                    raiseError(kErrSubscript);
            auto it = players.find(id);
            return it == players.end() ? ReplayPlayer{} : it->second;
        };
    }
};

} // namespace replaytest
