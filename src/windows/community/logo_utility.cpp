// The logo utility FORM21A: historical logos of one league reviewed on the
// six light backgrounds of the team-logo routines' accent table, the chosen
// background of a logo appended to "png-backgrounds.txt".
#include "windows/community/logo_utility.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "platform/strings.h"
#include "ui/pictures.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "platform/paths.h"
#include "windows/community/logo_utility_controls.h"

namespace fs = std::filesystem;

std::string gLogoReviewFolder;
std::string gLogoReviewList;
int gLogoReviewCount = 0;
int gLogoReviewIndex = 0;
std::string gLogoReviewPath;
int gLogoReviewColour = 111;
int gLogoReviewChanged = 0;

namespace logo_utility_cpp {
namespace {

constexpr int kPreviewW = 200, kPreviewH = 100, kPreviewMargin = 4;

struct Background {
    int colour;
    const char* description;
    int r, g, b;
};
const Background kBackgrounds[] = {
    {111, "111 - Standard Steel Blue", 35, 48, 58},
    {400, "400 - Ivory", 238, 226, 192},
    {401, "401 - Aged Cream", 222, 210, 180},
    {402, "402 - Warm Light Gray", 210, 208, 198},
    {403, "403 - Cool Light Gray", 196, 202, 202},
    {404, "404 - Light Steel Gray", 180, 191, 196},
    {405, "405 - Muted Steel Blue-Gray", 163, 178, 186},
};

struct LeagueFolder {
    const char* name;
    const char* code;
};
const LeagueFolder kLeagues[] = {
    {"American League", "al"},      {"National League", "nl"},      {"National Association", "na"},
    {"American Association", "aa"}, {"Union Association", "ua"},     {"Player's League", "pl"},
    {"Federal League", "fl"},       {"Negro Leagues", "ngl"},
};

const Background& backgroundOf(int colour)
{
    for (const Background& b : kBackgrounds)
        if (b.colour == colour)
            return b;
    return kBackgrounds[0];
}

std::string lastPathName(const std::string& path)
{
    const size_t at = path.find_last_of('\\');
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string itemOf(const std::string& list, int index) // 1-based
{
    size_t start = 0;
    for (int i = 1; i < index; ++i) {
        start = list.find('|', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    const size_t end = list.find('|', start);
    return list.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// -1 clears the preview; any other value draws it.
void logoReviewDraw(int mode);

void showLabels()
{
    kLogoUtility.setText(LogoUtilityControl::FileName, itemOf(gLogoReviewList, gLogoReviewIndex));
    kLogoUtility.setText(LogoUtilityControl::Background, logoBackgroundDescription(gLogoReviewColour));
}

// Appends the line of the current file when its background was changed.
void saveChangedBackground()
{
    if (gLogoReviewChanged == 0)
        return;
    const std::string line = logoBackgroundLine(lastPathName(gLogoReviewPath), gLogoReviewColour);
    if (line.empty())
        return;
    std::ofstream out(nativePath(logoBackgroundsFile()), std::ios::binary | std::ios::app);
    out << line << "\r\n";
}

// Makes file `index` current, on the background the file records for it.
void takeFile(int index)
{
    gLogoReviewIndex = index;
    gLogoReviewPath = gLogoReviewFolder + itemOf(gLogoReviewList, index);
    gLogoReviewColour = 111;
    gLogoReviewChanged = 0;
    std::ifstream in(nativePath(logoBackgroundsFile()), std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        gLogoReviewColour = logoBackgroundLookup(text.str(), itemOf(gLogoReviewList, index));
    }
    showLabels();
    logoReviewDraw(0);
}

void design();
void events(int& cid, int& cmsg, int& cval, int& cancel);
void leagueChange();
void previous();
void next();
void nextBackground();

void design()
{
    using kit::ControlKind;
    // the colours of the team customization window it opens from: light text on the dark ground
    kit::setColors(kLogoUtility.name(), 0, 600, 617);
    kLogoUtility.create(LogoUtilityControl::Preview, ControlKind::Canvas, "", 2, 1, kit::pixelsToColumns(kPreviewW),
                        kit::pixelsToRows(kPreviewH));
    kLogoUtility.create(LogoUtilityControl::League, ControlKind::ComboBox, "", 29, 1, 23, 1.5);
    kLogoUtility.create(LogoUtilityControl::FileName, ControlKind::Label, "Filename", 29, 3.5, 23, 1);
    kLogoUtility.create(LogoUtilityControl::Background, ControlKind::Label, "Background Description", 29, 5, 23, 1);
    kLogoUtility.create(LogoUtilityControl::Previous, ControlKind::Button, "PREV", 2, 9, 12, 2);
    kLogoUtility.create(LogoUtilityControl::Next, ControlKind::Button, "NEXT", 15, 9, 12, 2);
    kLogoUtility.create(LogoUtilityControl::NextColour, ControlKind::Button, "BACKGROUND", 29, 9, 23, 2);
    logoReviewDraw(-1);
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cval;
    (void)cancel;
    switch (static_cast<LogoUtilityControl>(cid)) {
    case LogoUtilityControl::League:
        if (cmsg == kit::EvChange)
            leagueChange();
        break;
    case LogoUtilityControl::Previous:
        if (cmsg == kit::EvClick)
            previous();
        break;
    case LogoUtilityControl::Next:
        if (cmsg == kit::EvClick)
            next();
        break;
    case LogoUtilityControl::NextColour:
        if (cmsg == kit::EvClick)
            nextBackground();
        break;
    default:
        if (cid != 0)
            break;
        if (cmsg == kit::EvCreating) {
            gLogoReviewColour = 111;
        } else if (cmsg == kit::EvShown) {
            kLogoUtility.clearItems(LogoUtilityControl::League);
            for (const LeagueFolder& l : kLeagues)
                kLogoUtility.addItem(LogoUtilityControl::League, l.name);
            kLogoUtility.select(LogoUtilityControl::League, -1);
            logoReviewDraw(-1); // the preview shows its colour and the empty plate
            for (const Background& b : kBackgrounds)
                if (b.colour != 111)
                    kit::defineColor(b.colour, b.r, b.g, b.b);
            kLogoUtility.setText(LogoUtilityControl::FileName, "");
            kLogoUtility.setText(LogoUtilityControl::Background, logoBackgroundDescription(111));
        }
        break;
    }
}

void leagueChange()
{
    const std::string code = logoLeagueFolderCode(kLogoUtility.text(LogoUtilityControl::League));
    if (code.empty())
        return;
    gLogoReviewChanged = 0;
    gLogoReviewFolder = nb_prog_loc + "log\\" + code + "\\";
    gLogoReviewList.clear();
    gLogoReviewPath.clear();
    gLogoReviewCount = 0;
    gLogoReviewIndex = 0;
    gLogoReviewColour = 111;

    // the listing is taken in name order, as the file system of the
    // collection's home lists it
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(nativePath(gLogoReviewFolder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > 4 && upperAscii(name.substr(name.size() - 4)) == ".PNG" && it->is_regular_file(ec) &&
            name.find('|') == std::string::npos)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& n : names)
        gLogoReviewList += (gLogoReviewList.empty() ? "" : "|") + n;
    gLogoReviewCount = static_cast<int>(names.size());

    if (gLogoReviewCount == 0) {
        kLogoUtility.setText(LogoUtilityControl::FileName, "No PNG logos found.");
        kLogoUtility.setText(LogoUtilityControl::Background, "");
    } else {
        gLogoReviewIndex = 1;
        gLogoReviewPath = gLogoReviewFolder + names.front();
        showLabels();
    }
    logoReviewDraw(0);
}

void previous()
{
    saveChangedBackground();
    if (gLogoReviewCount < 1)
        return;
    int index = gLogoReviewIndex - 1;
    if (index < 1)
        index = gLogoReviewCount;
    takeFile(index);
}

void next()
{
    if (gLogoReviewCount < 1)
        return;
    saveChangedBackground();
    if (gLogoReviewIndex < gLogoReviewCount)
        takeFile(gLogoReviewIndex + 1);
}

void nextBackground()
{
    if (gLogoReviewPath.empty())
        return;
    gLogoReviewColour = logoBackgroundNext(gLogoReviewColour);
    gLogoReviewChanged = gLogoReviewColour == 111 ? 0 : 1;
    kLogoUtility.setText(LogoUtilityControl::Background, logoBackgroundDescription(gLogoReviewColour));
    logoReviewDraw(0);
}

// The empty logo plate: a frame and a blank shield a shade off the ground,
// shown while no logo is current.
void drawEmptyPlate(kit::Surface& s, const Background& bg)
{
    const bool dark = bg.r + bg.g + bg.b < 384;
    const auto shade = [dark](int v, int by) { return std::clamp(dark ? v + by : v - by, 0, 255); };
    const kit::Colour edge = kit::rgb(shade(bg.r, 40), shade(bg.g, 40), shade(bg.b, 40));
    const kit::Colour face = kit::rgb(shade(bg.r, 16), shade(bg.g, 16), shade(bg.b, 16));
    s.outline(kPreviewMargin, kPreviewMargin, kPreviewW - kPreviewMargin, kPreviewH - kPreviewMargin, edge, 1,
              kit::Shape::Rounded, 8);
    // the shield: straight sides to its middle, then curving in to a point
    const int cx = kPreviewW / 2, top = 18, middle = 48, bottom = kPreviewH - 14, half = 28;
    int lastW = half;
    for (int y = top; y <= bottom; ++y) {
        int w = half;
        if (y > middle) {
            const double t = double(y - middle) / (bottom - middle);
            w = static_cast<int>(half * std::sqrt(1.0 - t * t));
        }
        s.line(cx - w, y, cx + w, y, face);
        for (int x = std::min(w, lastW); x <= std::max(w, lastW); ++x) {
            s.pixel(cx - x, y, edge);
            s.pixel(cx + x, y, edge);
        }
        lastW = w;
    }
    s.line(cx - half, top, cx + half, top, edge);
}

void logoReviewDraw(int mode)
{
    const Background& bg = backgroundOf(mode == -1 ? 111 : gLogoReviewColour);
    const kit::Colour colour = kit::rgb(bg.r, bg.g, bg.b);
    std::string picture;
    if (mode != -1 && !gLogoReviewPath.empty() && pictureFileExists(gLogoReviewPath))
        picture = fitPictureFile(gLogoReviewPath, kPreviewW, kPreviewH, colour, false, kPreviewMargin);
    kLogoUtility.setColors(LogoUtilityControl::Preview, -1, bg.colour);
    kLogoUtility.call(kit::canvasClear, LogoUtilityControl::Preview);
    kLogoUtility.call(
        kit::canvasDraw, LogoUtilityControl::Preview,
        [colour, picture, bg](kit::Surface& s) {
            s.fill(0, 0, kPreviewW, kPreviewH, colour);
            if (!picture.empty())
                s.picture(picture, 0, 0, kPreviewW, kPreviewH);
            else
                drawEmptyPlate(s, bg);
        },
        "logoReviewDraw");
    if (!picture.empty())
        kit::pictureFree(picture);
}

} // namespace
} // namespace logo_utility_cpp

std::string logoBackgroundDescription(int colour)
{
    using namespace logo_utility_cpp;
    return backgroundOf(colour >= 400 && colour <= 405 ? colour : 111).description;
}

std::string logoBackgroundRgbText(int colour)
{
    using namespace logo_utility_cpp;
    const Background& b = backgroundOf(colour);
    return std::to_string(b.r) + "," + std::to_string(b.g) + "," + std::to_string(b.b);
}

int logoBackgroundNext(int colour)
{
    if (colour == 111)
        return 400;
    if (colour >= 400 && colour < 405)
        return colour + 1;
    return 111;
}

int logoBackgroundLookup(const std::string& fileText, const std::string& fileName)
{
    using namespace logo_utility_cpp;
    int found = 111;
    std::istringstream in(fileText);
    std::string line;
    const std::string wanted = upperAscii(fileName);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t eq = line.find('=');
        if (eq == std::string::npos || upperAscii(trimBlanksAndTabs(line.substr(0, eq))) != wanted)
            continue;
        const std::string value = trimBlanksAndTabs(line.substr(eq + 1));
        for (const Background& b : kBackgrounds)
            if (b.colour != 111 && value == logoBackgroundRgbText(b.colour))
                found = b.colour;
    }
    return found;
}

std::string logoBackgroundLine(const std::string& fileName, int colour)
{
    if (colour < 400 || colour > 405)
        return {};
    return fileName + "=" + logoBackgroundRgbText(colour);
}

std::string logoLeagueFolderCode(const std::string& leagueName)
{
    using namespace logo_utility_cpp;
    const std::string wanted = upperAscii(trimBlanksAndTabs(leagueName));
    for (const LeagueFolder& l : kLeagues)
        if (upperAscii(l.name) == wanted)
            return l.code;
    return {};
}

std::string logoBackgroundsFile() { return nb_prog_loc + "png-backgrounds.txt"; }

void FORM21A_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kLogoUtility.name(), "Logo Utility", 0, 0, 54, 16, "C", parent);
}

WindowRoute logoUtilityWindow()
{
    using namespace logo_utility_cpp;
    return {kLogoUtility.name(), design, events, FORM21A_Display};
}
