#include "launcher_art.h"

#include <cmath>
#include <filesystem>
#include <functional>

#include "kit/draw.h"
#include "kit/fonts.h"
#include "kit/pictures.h"

namespace {

using kit::rgb;
using kit::Surface;

constexpr int kFontTitle = 901;
constexpr int kFontSub = 902;
constexpr int kFontButton = 903;
constexpr int kFontButtonSmall = 904;
constexpr int kFontWelcome = 905;
constexpr int kFontWelcomeSub = 906;

const kit::Colour kGold = rgb(198, 168, 82);
const kit::Colour kGoldDark = rgb(126, 101, 50);
const kit::Colour kCream = rgb(238, 232, 214);
const kit::Colour kInk = rgb(14, 19, 25);

bool save(const std::string& dir, const std::string& name, int w, int h, const std::function<void(Surface&)>& draw)
{
    const std::string pic = kit::pictureCreate(w, h);
    if (pic.empty())
        return false;
    kit::pictureDraw(pic, draw);
    const bool ok = kit::pictureSave(pic, (std::filesystem::path(dir) / name).string());
    kit::pictureFree(pic);
    return ok;
}

// A filled diamond (a square standing on a corner) centred at cx, cy.
void diamond(Surface& s, int cx, int cy, int rx, int ry, kit::Colour c)
{
    for (int dy = -ry; dy <= ry; ++dy) {
        const int half = static_cast<int>(std::lround(rx * (1.0 - std::abs(dy) / static_cast<double>(ry))));
        s.fill(cx - half, cy + dy, cx + half + 1, cy + dy + 1, c);
    }
}

void diamondOutline(Surface& s, int cx, int cy, int rx, int ry, kit::Colour c, int pen)
{
    s.line(cx, cy - ry, cx + rx, cy, c, pen);
    s.line(cx + rx, cy, cx, cy + ry, c, pen);
    s.line(cx, cy + ry, cx - rx, cy, c, pen);
    s.line(cx - rx, cy, cx, cy - ry, c, pen);
}

void emblem(Surface& s, int cx, int cy, int r)
{
    diamond(s, cx, cy, r, r, kGoldDark);
    diamond(s, cx, cy, r - 4, r - 4, rgb(22, 30, 38));
    diamondOutline(s, cx, cy, r - 8, r - 8, kGold, 2);
    s.solid(cx - 5, cy - 5, cx + 6, cy + 6, kCream, kCream, kit::Shape::Ellipse);
}

void header(Surface& s)
{
    const int w = s.width(), h = s.height();
    s.gradient(0, 0, w, h, rgb(30, 38, 48), rgb(9, 12, 16));
    for (int x = 720; x < w; x += 6)
        s.line(x, 0, x, h - 4, rgb(24, 31, 39));
    s.fill(0, h - 4, w, h - 2, kGold);
    s.fill(0, h - 2, w, h, kGoldDark);
    emblem(s, 46, 40, 30);
    s.textAt(92, 10, "HALCYRA SIM DOZIDEVO", kGold, kFontTitle);
    s.textAt(94, 50, "2027 PORTAL   \x95   HOSTED LEAGUE PLAY SINCE 1871 ROSTERS", kCream, kFontSub);
}

void welcome(Surface& s)
{
    const int w = s.width(), h = s.height();
    const int horizon = 212;
    s.gradient(0, 0, w, horizon, rgb(18, 30, 48), rgb(74, 104, 136));
    // the stands: a dark band with rows of lights
    s.fill(0, horizon - 46, w, horizon, rgb(26, 32, 40));
    for (int x = 8; x < w; x += 22)
        s.fill(x, horizon - 40, x + 10, horizon - 36, rgb(230, 214, 160));
    for (int x = 0; x < w; x += 4)
        s.line(x, horizon - 28, x + 2, horizon - 4, rgb(36, 44, 54));
    // the field, striped
    for (int y = horizon; y < h; y += 18)
        s.gradient(0, y, w, std::min(h, y + 18), (y / 18) % 2 ? rgb(44, 98, 52) : rgb(52, 112, 60),
                   rgb(34, 82, 42));
    // the infield in perspective
    const int cx = w / 2, cy = 330;
    diamond(s, cx, cy, 250, 78, rgb(164, 116, 74));
    diamond(s, cx, cy + 6, 176, 50, rgb(52, 112, 60));
    diamondOutline(s, cx, cy, 250, 78, rgb(240, 236, 226), 2);
    s.solid(cx - 18, cy - 8, cx + 18, cy + 8, rgb(176, 128, 84), rgb(176, 128, 84), kit::Shape::Ellipse);
    for (int bx : {cx - 250, cx + 250})
        s.fill(bx - 6, cy - 4, bx + 6, cy + 4, rgb(250, 250, 250));
    s.fill(cx - 6, cy - 82, cx + 6, cy - 74, rgb(250, 250, 250));
    s.fill(cx - 7, cy + 72, cx + 7, cy + 80, rgb(250, 250, 250));
    // the greeting
    kit::TextBox centred;
    centred.align = kit::Align::Centre;
    s.text(2, 42, w + 2, 94, "WELCOME TO THE 2027 SEASON", rgb(0, 0, 0), kFontWelcome, centred);
    s.text(0, 40, w, 92, "WELCOME TO THE 2027 SEASON", kCream, kFontWelcome, centred);
    s.fill(w / 2 - 150, 100, w / 2 + 150, 102, kGold);
    s.text(0, 108, w, 136, "Choose a league to read its wire, or begin a session with the button on the left.",
           rgb(226, 232, 238), kFontWelcomeSub, centred);
}

void button(Surface& s, const std::string& title, const std::string& note, const std::string& glyph,
            kit::Colour face)
{
    const int w = s.width(), h = s.height();
    s.fill(0, 0, w, h, rgb(20, 26, 32));
    s.solid(0, 0, w, h, kGoldDark, kit::colourMean(face, rgb(0, 0, 0)), kit::Shape::Rounded, 5);
    s.gradient(3, 3, w - 3, h - 3, kit::colourMean(face, rgb(255, 255, 255)), face);
    s.outline(1, 1, w - 1, h - 1, kGold, 1, kit::Shape::Rounded, 5);
    const int r = (h - 16) / 2, cx = 10 + r, cy = h / 2;
    s.solid(cx - r, cy - r, cx + r + 1, cy + r + 1, kGold, kInk, kit::Shape::Ellipse);
    s.pattern(glyph, cx - r / 2 - 1, cy - r / 2 - 1, cx + r / 2 + 2, cy + r / 2 + 2, kGold, kInk);
    const int left = cx + r + 10;
    if (note.empty()) {
        s.text(left, 0, w - 6, h, title, kCream, kFontButton);
    } else {
        s.text(left, 6, w - 6, h / 2 + 2, title, kCream, kFontButton);
        s.text(left, h / 2 + 1, w - 6, h - 6, note, rgb(206, 214, 222), kFontButtonSmall);
    }
}

} // namespace

int generateLauncherArtwork(const std::string& dir)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    kit::defineFont(kFontTitle, "DejaVu Serif", 22, "B");
    kit::defineFont(kFontSub, "DejaVu Sans", 9);
    kit::defineFont(kFontButton, "DejaVu Sans", 10, "B");
    kit::defineFont(kFontButtonSmall, "DejaVu Sans", 8);
    kit::defineFont(kFontWelcome, "DejaVu Serif", 28, "B");
    kit::defineFont(kFontWelcomeSub, "DejaVu Sans", 11);

    int made = 0;
    made += save(dir, "hlx_header_black.png", 1248, 84, header);
    made += save(dir, "welcome-2027.png", 926, 424, welcome);
    struct Button {
        const char* file;
        const char* title;
        const char* note;
        const char* glyph;
        kit::Colour face;
    };
    const Button buttons[] = {
        {"button_begin.png", "BEGIN SESSION", "Open the chosen league", "ARROWRT", rgb(38, 84, 60)},
        {"button_join.png", "JOIN A LEAGUE", "Hosted public or private", "PLUS", rgb(44, 70, 104)},
        {"button_restore.png", "INSTALL / RESTORE", "Leagues of your account", "ARROWDN", rgb(44, 70, 104)},
        {"button_design.png", "DESIGN A LEAGUE", "Your own custom league", "STAR", rgb(44, 70, 104)},
        {"button_uninstall.png", "UNINSTALL", "Remove a league", "CROSS", rgb(92, 48, 44)},
        {"button_products.png", "PRODUCTS", "Visit the HLX shop", "CHECK", rgb(60, 62, 70)},
    };
    for (const Button& b : buttons) {
        const std::string title = b.title, note = b.note, glyph = b.glyph;
        const kit::Colour face = b.face;
        made += save(dir, b.file, 226, 56, [=](Surface& s) { button(s, title, note, glyph, face); });
    }
    made += save(dir, "button_exit.png", 226, 40,
                 [](Surface& s) { button(s, "EXIT HLX", "", "ARROWLT", rgb(70, 40, 38)); });
    return made;
}
