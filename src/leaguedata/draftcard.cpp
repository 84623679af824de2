#include "leaguedata/draftcard.h"

#include <cerrno>
#include <system_error>

#include "frame/globals.h"
#include "frame/message.h"
#include "leaguedata/formats/lines.h"
#include "leaguedata/teamaccess.h"
#include "leaguedata/teamfilename.h"
#include "platform/atomic_write.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"

namespace fs = std::filesystem;

namespace {

// The card arrays alone, so a read can be staged without copying the league.
struct Card {
    StrArray<1> pick;
    I32Array<1> pickNo;
    StrArray<1> option;
    I32Array<1> poolLimit;
    StrArray<1> extraA;
    StrArray<1> extraB;

    static Card of(const LeagueData& d)
    {
        return Card{d.gDraftCardPick, d.gDraftCardPickNo, d.gDraftCardOption,
                    d.gDraftPoolLimit, d.gDraftCardExtraA, d.gDraftCardExtraB};
    }
    void into(LeagueData& d) const
    {
        d.gDraftCardPick = pick;
        d.gDraftCardPickNo = pickNo;
        d.gDraftCardOption = option;
        d.gDraftPoolLimit = poolLimit;
        d.gDraftCardExtraA = extraA;
        d.gDraftCardExtraB = extraB;
    }
};

void readCard(LineReader& in, Card& c)
{
    for (long i = 1; i <= 40; ++i) {
        std::string pick = in.readLine();
        c.pick.set(i, std::move(pick));
        c.pickNo.set(i, in.readInt32());
    }
    for (long i = 1; i <= 20; ++i)
        c.option.set(i, in.readField());
    for (long i = 1; i <= 12; ++i)
        c.poolLimit.set(i, in.readInt32());
    for (long i = 1; i <= 20; ++i) {
        std::string a = in.readLine();
        c.extraA.set(i, std::move(a));
        std::string b = in.readLine();
        c.extraB.set(i, std::move(b));
    }
}

} // namespace

fs::path draftCardPath(const LeagueData& d) { return leagueFolderFile(team8(d.gMyTeamName) + ".dra"); }

std::string draftCardBytes(const LeagueData& d)
{
    LineWriter out;
    for (long i = 1; i <= 40; ++i) {
        out.line(d.gDraftCardPick.get(i));
        out.number(d.gDraftCardPickNo.get(i));
    }
    for (long i = 1; i <= 20; ++i)
        out.line(d.gDraftCardOption.get(i));
    for (long i = 1; i <= 12; ++i)
        out.number(d.gDraftPoolLimit.get(i));
    for (long i = 1; i <= 20; ++i) {
        out.line(d.gDraftCardExtraA.get(i));
        out.line(d.gDraftCardExtraB.get(i));
    }
    return out.take();
}

void parseDraftCard(std::string_view bytes, LeagueData& d)
{
    LineReader in(bytes);
    Card c = Card::of(d);
    readCard(in, c);
    c.into(d);
}

int saveDraftCard() { return saveDraftCard(gLeague); }

int saveDraftCard(const LeagueData& d)
{
    try {
        std::string bytes = draftCardBytes(d);
        const fs::path file = draftCardPath(d);
        errno = 0;
        if (!atomicWrite(file, bytes))
            throw std::system_error(errno != 0 ? errno : EIO, std::generic_category());
        return 1;
    } catch (...) {
        showMessage("Error " + numText(currentErrorNumber()) + " saving Draft Card.", 0);
        return 0;
    }
}

bool takeOwnerDraftCard(std::string_view draftResults, LeagueData& d)
{
    try {
        LineReader in(draftResults);
        for (int block = 1; block <= d.gNumTeams; ++block) {
            const int32_t team = in.readInt32();
            Card c = Card::of(d);
            readCard(in, c);
            if (team == d.gMyTeam) {
                c.into(d);
                return true;
            }
        }
    } catch (...) {
        // results cut short or unreadable: no card is taken
    }
    return false;
}

bool installDraftCardFromResults(LeagueData& d)
{
    std::string results;
    try {
        results = readLeagueFileBytes(leagueFolderFile(kDraftResultsName));
    } catch (...) {
        return false;
    }
    if (!takeOwnerDraftCard(results, d))
        return false;
    saveDraftCard(d);
    return true;
}

DraftCardLoad loadDraftCard(LeagueData& d)
{
    fs::path file;
    try {
        file = draftCardPath(d);
        parseDraftCard(readLeagueFileBytes(file), d);
        return DraftCardLoad::Loaded;
    } catch (...) {
    }
    std::error_code ec;
    if (!file.empty())
        fs::remove(file, ec);
    saveDraftCard(d);
    return DraftCardLoad::Remade;
}
