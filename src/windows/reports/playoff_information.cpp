// The playoff information window FORM27: design, the text chosen at the
// load, the title band and the exit.
#include "windows/reports/playoff_information.h"

#include "engines/stats/standings.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "windows/office/office_look.h"
#include "windows/reports/reports_title_band.h"

namespace playoff_information_cpp {
namespace {

using C = PlayoffInformationControl;
using K = kit::ControlKind;
constexpr auto& W = kPlayoffInformation;

constexpr int kTextFont = 384, kTitleFont = 385, kLegendFont = 386;

constexpr const char* kDesignedText =
    "When final standings for the current season are determined, vital playoff information will display here. "
    "For now, here's some helpful information about how playoff spots are acquired and seeded:";
constexpr const char* kLegendText = "Standings Symbols|x - clinched playoff spot      b - bye with initial home field "
                                    "advantage|      z - initial home field advantage      w - wild card berth";

std::string lines(const std::vector<std::string>& parts)
{
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? kCrLf : "") + parts[i];
    return out;
}

std::string rulesText()
{
    return lines({
        kDesignedText,
        "",
        "Each Conference gets 3 playoff spots (2 division winners and a wildcard)",
        "",
        "For byes, division titles, and wild card berths, ties are broken by examining the following records in "
        "sequence:",
        "(1) Record in Head to Head Comptetition (better gets higher seed, unless tied)",
        "(2) Record against the opposing division in your conference (e.g., the American West would be the opposing "
        "division of the American East - better record gets higher seed, unless tied)",
        "(3) Record in Second Half of Season (better gets higher seed, unless tied)",
        "(4) Coin Toss (random computer choice)",
        "",
        "If the final pair of teams in the championship series have idenitical season records, the tie is broken by "
        "exmamining the following records in sequence:",
        "(1) Record against the opposing conference (better record gets home field advantage, unless tied)",
        "(2) Record in Second Half of Season (better record gets home field advantage, unless tied)",
        "(3) Coin Toss (random computer choice)",
    });
}

std::string seedingText(const std::vector<std::string>& s)
{
    return lines({
        "Congratulations to this season's playoff contenders! Here's how they're seeded:",
        "",
        "CONFERENCE 1: (1) " + s[0] + " (2) " + s[1] + " (3) " + s[2],
        "CONFERENCE 2: (1) " + s[3] + " (2) " + s[4] + " (3) " + s[5],
        "",
        "ROUND ONE: " + s[0] + " and " + s[3] + " get a bye, and with it some extra rest! " +
            "In the Conference 1 Wild Card match up, " + s[2] + " battle against " + s[1] + ". Meanwhile, " +
            "the Conference 2 Wild Card features a showdown between " + s[5] + " and " + s[4] + ". " +
            "Home field advantage is held by the divisional winner.",
        "",
        "ROUND TWO: Wild Card winners play " + s[0] + " and " + s[3] + ", with home field " + "advantage going to " +
            s[0] + " and " + s[3] + ".",
        "",
        "ROUND THREE: The Conference 1 survivor squares off against the Conference 2 survivor, with home field "
        "advantage going to the team with the best overall record during the regular season. ",
        "",
        "If your club has made the post-season, here are some things for you to keep in mind:",
        "(1) October 2nd is the season date of the opening series in both leagues.",
        "(2) If you have a 'bye', additional injury recovery time has already been calculated.",
        "(3) Rest has already been carefully calculated for all pitchers.",
        "(4) Each series is 7 games, played in a 2-3-2 format, with two travel days.",
        "(5) First club to win 4 games takes the series.",
        "(6) If a series goes 7 games, there is no off day for the winner.",
        "(7) The RPL limit is adjusted upward by 4 pts for each playoff round.",
        "(8) Changes are transmitted in the same manner as during the regular season.",
        "(9) Result sets are posted in the same manner as during the regular season.",
        "",
        "The commissioner urges each owner to keep abreast of the playoff results by downloading packets as they "
        "become available. Consult the Event Schedule in your software for scheduling details. If your team is not "
        "in contention, this is a good time to begin thinking about your strategy for the next draft.",
    });
}

void design()
{
    kit::defineFont(kTextFont, "Segoe UI", 11, "L+V");
    kit::defineFont(kTitleFont, "Impossible - 500", 20, "");
    kit::defineFont(kLegendFont, "Verdana", 9, "");
    W.setColors(C::Form, 0, 15);
    W.create(C::Exit, K::PictureButton, "", 71, 0.5, 7, 2.5, 0, "2T");
    W.call(kit::setPicture, C::Exit, officeExitPicture());
    W.create(C::Title, K::Label, "Playoff Information[[0,41,3]]", 1, 0.5, 69, 2.5, 0, "^CO");
    W.call(kit::setOwnerDrawn, C::Title, true);
    W.setFont(C::Title, kTitleFont);
    W.setColors(C::Title, 15, 0);
    W.create(C::Text, K::MultiLineText, kDesignedText, 1, 3.5, 77, 23, 0, "MTV");
    W.call(kit::setReadOnly, C::Text, true);
    W.setColors(C::Text, 31, 40);
    W.setFont(C::Text, kTextFont);
    // the label breaks its text at each "|"
    W.create(C::Legend, K::Label, replaceAll(kLegendText, "|", "\n"), 1, 27, 77, 3.5, 0, "CI");
    W.setColors(C::Legend, 26, 15);
    W.setFont(C::Legend, kLegendFont);
}

void loaded()
{
    const std::string text = playoffInformationText(standingsShapeOf(gLeague).divisions, gLeague.gTodayIndex,
                                                     playoffSeedsOf(gLeague));
    if (!text.empty())
        W.setText(C::Text, text);
}

void events(int& cid, int& cmsg, int&, int&)
{
    switch (static_cast<C>(cid)) {
    case C::Exit:
        officeExitPress(W.name(), cid, cmsg);
        if (cmsg == kit::EvClick)
            kit::formClose(W.name());
        break;
    case C::Title:
        if (cmsg == kit::EvOwnerDraw)
            paintReportsTitleBand(W.name(), cid, "Playoff Information", 0, 15);
        break;
    case C::Form:
        if (cmsg == kit::EvStarted) {
            loaded();
            kit::setFocus(W.name(), W.id(C::Exit));
        }
        break;
    default: break;
    }
}

} // namespace
} // namespace playoff_information_cpp

std::string playoffInformationText(int divisions, int today, const std::vector<std::string>& seeds)
{
    using namespace playoff_information_cpp;
    if (divisions == 2)
        return "As a league with only 2 divisions, the championship will be determined by a simple 7-game series "
               "between the winners of each division. Ties are broken by head-to-head competition, or if still tied, "
               "record in the second half of the season, or if still tied, a coin toss.";
    if (divisions != 4)
        return "";
    if (today <= 183)
        return rulesText();
    std::vector<std::string> s = seeds;
    s.resize(6);
    return seedingText(s);
}

void FORM27_Display(const std::string& parent)
{
    using namespace playoff_information_cpp;
    kit::allowLoadingEvents(true);
    kit::formCreate(W.name(), "Playoff Information", 0, 0, 79, 31, "C", parent);
}

WindowRoute playoffInformationWindow()
{
    using namespace playoff_information_cpp;
    return {W.name(), design, events, FORM27_Display};
}
