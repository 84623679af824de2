// The program-wide tables.
#include "frame/tables.h"

#include <filesystem>

#include "frame/globals.h"
#include "platform/paths.h"

StrArray<1> gDraftCode;
StrArray<1> gPoolCode;
StrArray<1> gPosCode;
StrArray<1> gFieldPosCode;
StrArray<1> gEraRange;
StrArray<1> gHistLeague;
StrArray<1> gCityTable;

namespace {

constexpr uint32_t bgr(int r, int g, int b) { return uint32_t(b) << 16 | uint32_t(g) << 8 | uint32_t(r); }
constexpr uint32_t kMaskGrey = bgr(250, 249, 249);
constexpr uint32_t kMaskPink = bgr(255, 249, 249);
constexpr uint32_t kMaskWhite = bgr(255, 255, 255);

template <size_t N>
void fill(StrArray<1>& table, long lower, long upper, const char* const (&texts)[N], long first)
{
    table.dim(ArrayBounds{lower, upper});
    for (size_t i = 0; i < N; ++i)
        table.set(first + static_cast<long>(i), std::string(texts[i]));
}

const char* const kCities[] = {
    "???|",
    "ALT|Altoona, PA", "ARI|Phoenix, AZ", "ATL|Atlanta, GA", "BAL|Baltimore, MD", "BOS|Boston, MA",
    "BRO|Brooklyn, NY", "BUF|Buffalo, NY", "ANA|Anaheim, CA", "CHI|Chicago, IL", "CIN|Cincinnnati, OH",
    "CLE|Cleveland, OH", "COL|Denver, CO", "DET|Detroit, MI", "ELI|Elizabeth, NJ", "FLA|Miami, FL",
    "FTW|Fort Wayne, IN", "HAR|Hartford, CT", "HOU|Houston, TX", "IND|Indianapolis, IN", "KC |Kansas City, MO",
    "KEO|Keokuk, IA", "LOU|Louisville, KY", "LA |Los Angeles, CA", "MID|Middletown, CT", "MIL|Milwaukee, WI",
    "MIN|Minneapolis, MN", "MON|Montreal, Canada", "NEW|Newark, NJ", "NHV|New Haven, CT", "NY |New York, NY",
    "OAK|Oakland, CA", "PHI|Philadelphia, PA", "PIT|Pittsburgh, PA", "PRO|Providence, RI", "RIC|Richmond, VA",
    "ROC|Rochester, NY", "SD |San Diego, CA", "SF |San Francisco, CA", "SEA|Seattle, WA", "STL|St. Louis, MO",
    "STP|St. Paul, MN", "SYR|Syracuse, NY", "TB |Tampa Bay, FL", "TEX|Dallas, TX", "TOL|Toledo, OH",
    "TOR|Toronto, Canada", "TRO|Troy, NY", "WAS|Washington, DC", "WIL|Wilmington, DE", "WOR|Worcester",
    "CSE|Cuban Stars East (No Home City)", "AKR|Akron, OH", "ALC|Atlantic City, NJ", "BHM|Birmingham, AL",
    "CLH|Columbus, OH", "DAY|Dayton, OH", "HBG|Harrisburg, PA", "JAC|Jacksonville, FL", "LIT|Little Rock, AK",
    "MEM|Memphis, TN", "MNR|Monroe, LA", "MTG|Montgomery, AL", "NO|New Orleans, LA", "NSH|Nashville, TN",
    "ROK|Rockford, IL", "CSW|Cuban Stars West (No Home City)", "CUP|Cuban Pan-Americans (No Home City)",
};
static_assert(std::size(kCities) == 68);

} // namespace

void programTablesFill()
{
    const char* const drafts[] = {"NXD", "DAN", "FAR"};
    fill(gDraftCode, 0, 3, drafts, 1);
    const char* const pools[] = {"SP", "SSP", "RP", "OEP", "PSC", "C", "1B", "2B", "3B", "SS", "OF", "OEB", "BSC"};
    fill(gPoolCode, 0, 13, pools, 1);
    const char* const positions[] = {"P", "C", "1B", "2B", "3B", "SS", "OF", "OF", "OF", "OF", "DH", "PH", "PR"};
    fill(gPosCode, 1, 13, positions, 1);
    const char* const fielding[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    fill(gFieldPosCode, 1, 9, fielding, 1);
    const char* const eras[] = {"1871-1892", "1893-1909", "1910-1919", "1920-1927", "1928-1935",
                                "1936-1942", "1943-1949", "1950-1959", "1960-1967", "1968-1974",
                                "1975-1980", "1981-1986", "1987-1992", "1993-1998", "1999-2004",
                                "2005-2010", "2011-2016", "2017-2023", "2024-2029"};
    fill(gEraRange, 0, 19, eras, 1);
    const char* const leagues[] = {"AL|American League|1901-2025",
                                   "NL|National League|1876-2025",
                                   "NA|National Association|1871-1875",
                                   "AA|American Association|1882-1891",
                                   "UA|Union Association|1884-1884",
                                   "PL|Player's League|1890-1890",
                                   "FL|Federal League|1914-1915",
                                   "NN1|Negro National League I|1920-1931",
                                   "NN2|Negro National League II|1933-1948",
                                   "NAL|Negro American League|1937-1948",
                                   "ECL|Eastern Colored League|1923-1928",
                                   "NSL|Negro Southern League|1932-1932",
                                   "EWL|East West League|1932-1932",
                                   "ANL|American Negro League|1929-1929"};
    fill(gHistLeague, 0, 13, leagues, 0);
    fill(gCityTable, 0, 67, kCities, 0);
}

const ImageListEntry kImageList1[kImageList1Count] = {
    {"$GREENRPL", kMaskGrey},   {"$YELLOWRPL", kMaskGrey},   {"$REDRPL", kMaskGrey},     {"$INACTIVE", kMaskGrey},
    {"$ACTIVE", kMaskGrey},     {"$INJURY", kMaskGrey},      {"$WAIVABLE", kMaskGrey},   {"$RELEASED", kMaskGrey},
    {"$TRADED", kMaskGrey},     {"$UNSIGNED", kMaskGrey},    {"$LINK", kMaskWhite},      {"$NEW", kMaskWhite},
    {"$ARROWLEFT", kMaskWhite}, {"$BLANK", kMaskGrey},       {"$TAG", kMaskWhite},       {"$FLAGGREEN", kMaskWhite},
    {"$FLAGRED", kMaskWhite},   {"$CHECKMARK", kMaskGrey},   {"$CONTINGENCY", kMaskWhite}, {"$BID", kMaskWhite},
    {"$SENT", kMaskWhite},      {"$RECEIVED", kMaskWhite},   {"$THUMBUP", kMaskWhite},   {"$THUMBDOWN", kMaskWhite},
    {"$CANCEL", kMaskWhite},    {"$BLANK", kMaskWhite},      {"$BLANK", kMaskWhite},     {"$BLANK", kMaskWhite},
    {"$BLANK", kMaskWhite},     {"$BLANK", kMaskWhite},      {"$BLANK", kMaskWhite},     {"$BLANK", kMaskWhite},
    {"$BLANK", kMaskWhite},     {"$BLANK", kMaskWhite},      {"$BLANK", kMaskWhite},     {"$Z1ALT", kMaskWhite},
    {"$Z2ALT", kMaskWhite},     {"$Z3ALT", kMaskWhite},      {"$Z4ALT", kMaskWhite},     {"$Z5ALT", kMaskWhite},
    {"$Z6ALT", kMaskWhite},     {"$Z10ALT", kMaskWhite},     {"$LINKGO", kMaskWhite},    {"$LOCK", kMaskWhite},
    {"$CARD", kMaskWhite},      {"$BLANK", kMaskWhite},      {"$ARROWUP", kMaskWhite},   {"$ARROWDOWN", kMaskWhite},
    {"$SCOUTB", kMaskWhite},    {"$SCOUTP", kMaskWhite},     {"$BLANK", kMaskWhite},     {"$MEDAL", kMaskWhite},
    {"$BLANK", kMaskWhite},     {"$BLANK", kMaskWhite},      {"$BLANK", kMaskWhite},     {"$HELP", kMaskWhite},
    {"$MODEL", kMaskGrey},      {"$NOMODEL", kMaskPink},
};

const CursorEntry kProgramCursors[8] = {
    {13, "handapst.ani", "handapst.png", 6, 1},
    {14, "dozidevo.ani", "dozidevo.png", 1, 1},
    {15, "Link_Select.ani", "link_select.png", 6, 1},
    {16, "Person_Select.ani", "person_select.png", 1, 1},
    {17, "Precision_Select.ani", "precision_select.png", 15, 15},
    {18, "Location_Select.ani", "location_select.png", 15, 30},
    {19, "Busy.ani", "busy.png", 15, 15},
    {20, "Unavailable.ani", "unavailable.png", 15, 15},
};

std::string cursorPictureFile(int number)
{
    for (const CursorEntry& c : kProgramCursors) {
        if (c.number != number)
            continue;
        std::error_code ec;
        if (!nb_prog_loc.empty()) {
            std::filesystem::path own = nativePath(nb_prog_loc + "Graphics\\" + c.file);
            if (std::filesystem::is_regular_file(own, ec))
                return own.string();
            std::filesystem::path ours = nativePath(nb_prog_loc + "cursors\\" + c.picture);
            if (std::filesystem::is_regular_file(ours, ec))
                return ours.string();
        }
        // beside the program, or in the source tree that holds it
        std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
        for (int up = 0; up < 6 && !dir.empty(); ++up) {
            for (const char* rel : {"cursors", "assets/cursors"}) {
                std::filesystem::path p = dir / rel / c.picture;
                if (std::filesystem::is_regular_file(p, ec))
                    return p.string();
            }
            if (dir == dir.parent_path())
                break;
            dir = dir.parent_path();
        }
        return {};
    }
    return {};
}

std::string draftingTips(int show)
{
    if (show != 1)
        return "";
    const std::string br = "\r\n";
    const char* const tips[] = {
        "(1) Move your most desirable selections to the top of the card.",
        "(2) For precise drafting control, use the slider controls to specify maximum acquisitions by position.",
        "(3) Click in the 'C' column on the card to create draft contigencies.",
        "(4) Click in the '$' column on the card to enter a bid (applies to bid-type draft only).",
        "(5) Click in the 'D' column on the card or available player list to access stats.",
        "(6) Click in the 'CAR' column on the card to draft player in Career Mode.",
        "(7) If your league uses the Supplemental Draft, and you have deposited units into the supplemental draft "
        "account,  then be sure to allocate units for this purpose.",
        "(8) If you don't fill out and send a draft card, the computer will pick for you.",
        "(9) If you finish drafting before the final draft event occurs, you must click the STOP button atop this "
        "page to indicate to the commissioner that you don't want the computer to select players for you.",
        "(10) NEW LEAGUE MESSAGE: If this league is just starting, you may have some randomly-selected players "
        "already appearing on your roster (depending how the commissioner set your league's configuration). You "
        "are not obligated to these players, but examine them carefully because you may not be able to get a full "
        "roster from the draft alone. It will probably be wise to sign some of them.",
    };
    std::string text = "DRAFTING TIPS:" + br;
    for (size_t i = 0; i < std::size(tips); ++i) {
        if (i > 0)
            text += br + br;
        text += tips[i];
    }
    return text;
}
