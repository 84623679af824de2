// Draws the program's pictures with Qt's painter.
#include "artgen.h"
#include "art_files.h"
#include "park_art.h"
#include "boxscore_art.h"

#include "draft_art.h"
#include "contract_art.h"
#include "personnel_art.h"
#include "reports_art.h"
#include "ballpark_art.h"
#include "workbench_art.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace {

int gWritten = 0;
QString gRoot;

void save(const QString& rel, const QImage& img, int quality = -1)
{
    QString path = gRoot + "/" + rel;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (img.save(path, nullptr, quality))
        ++gWritten;
}

// A small repeatable noise for paper and grass.
double noise(int x, int y)
{
    unsigned n = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    n = (n ^ (n >> 13)) * 1274126177u;
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0;
}

QImage parchment(int w, int h, QColor base)
{
    QImage img = artCanvas(w, h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double n = noise(x / 3, y / 3) * 0.6 + noise(x, y) * 0.4;
            double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            double v = 1.0 - 0.18 * (dx * dx + dy * dy) - 0.05 * n;
            img.setPixel(x, y, qRgb(std::clamp(int(base.red() * v), 0, 255), std::clamp(int(base.green() * v), 0, 255),
                                    std::clamp(int(base.blue() * v), 0, 255)));
        }
    return img;
}

void logoTemplate()
{
    QImage img = artCanvas(200, 100, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, QColor(52, 70, 86));
    g.setColorAt(1, QColor(24, 34, 42));
    QPainterPath path;
    path.addRoundedRect(QRectF(3, 3, 194, 94), 14, 14);
    p.fillPath(path, g);
    p.setPen(QPen(QColor(196, 158, 82), 3));
    p.drawPath(path);
    p.setPen(QPen(QColor(196, 158, 82, 90), 1));
    for (int x = 18; x < 190; x += 12)
        p.drawLine(x, 12, x - 10, 88);
    p.setPen(QPen(QColor(238, 210, 137), 1));
    p.drawRoundedRect(QRectF(8.5, 8.5, 183, 83), 10, 10);
    save("skn/logo-template.png", img);
}

void monogram()
{
    QImage img = artCanvas(298, 222, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(198, 168, 82), 6));
    p.drawEllipse(QRectF(44, 6, 210, 210));
    p.setPen(QPen(QColor(198, 168, 82), 2));
    p.drawEllipse(QRectF(56, 18, 186, 186));
    QFont f("DejaVu Serif");
    f.setPixelSize(96);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(118, 90, 40));
    p.drawText(QRectF(4, 4, 298, 222), Qt::AlignCenter, "HD");
    p.setPen(QColor(226, 196, 112));
    p.drawText(QRectF(0, 0, 298, 222), Qt::AlignCenter, "HD");
    save("skn/monogram.png", img);
}

void icon(const QString& rel, int size, const std::function<void(QPainter&, int)>& draw)
{
    QImage img = artCanvas(size, size, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, size);
    save(rel, img);
}

void medal(const QString& name, QColor c)
{
    icon("skn/medal_" + name + ".png", 48, [c](QPainter& p, int s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(160, 40, 40));
        p.drawPolygon(QPolygonF() << QPointF(14, 0) << QPointF(22, 0) << QPointF(26, 18) << QPointF(18, 18));
        p.setBrush(QColor(40, 70, 140));
        p.drawPolygon(QPolygonF() << QPointF(26, 0) << QPointF(34, 0) << QPointF(30, 18) << QPointF(22, 18));
        QRadialGradient g(QPointF(s / 2.0 - 5, 28), 20);
        g.setColorAt(0, c.lighter(150));
        g.setColorAt(1, c.darker(130));
        p.setBrush(g);
        p.setPen(QPen(c.darker(170), 1.5));
        p.drawEllipse(QRectF(8, 14, 32, 32));
        p.setPen(QPen(c.darker(140), 1));
        p.drawEllipse(QRectF(13, 19, 22, 22));
    });
}

void light(const QString& name, QColor c)
{
    icon("skn/light_" + name + ".png", 16, [c](QPainter& p, int) {
        QRadialGradient g(QPointF(6, 6), 8);
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.3, c);
        g.setColorAt(1, c.darker(160));
        p.setBrush(g);
        p.setPen(QPen(c.darker(200), 1));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    });
}

void park()
{
    QImage img = artCanvas(480, 300, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0, QColor(92, 142, 196));
    sky.setColorAt(1, QColor(196, 216, 232));
    p.fillRect(0, 0, 480, 120, sky);
    // grandstand
    p.setBrush(QColor(70, 76, 84));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF() << QPointF(0, 60) << QPointF(480, 60) << QPointF(480, 130) << QPointF(0, 130));
    for (int row = 0; row < 6; ++row)
        for (int x = 0; x < 480; x += 6) {
            QColor crowd = QColor::fromHsv(int(noise(x, row) * 360), 70, 120 + int(noise(row, x) * 80));
            p.fillRect(x, 66 + row * 10, 4, 6, crowd);
        }
    p.fillRect(0, 58, 480, 4, QColor(150, 32, 36));
    // outfield grass with mowing stripes
    for (int y = 130; y < 300; ++y)
        p.fillRect(0, y, 480, 1, ((y / 14) % 2) ? QColor(62, 128, 58) : QColor(72, 142, 64));
    p.fillRect(0, 128, 480, 5, QColor(40, 70, 40)); // the wall
    // infield dirt and the diamond
    QPainterPath dirt;
    dirt.moveTo(240, 296);
    dirt.lineTo(120, 220);
    dirt.quadTo(240, 150, 360, 220);
    dirt.closeSubpath();
    p.fillPath(dirt, QColor(176, 128, 84));
    QPolygonF diamond;
    diamond << QPointF(240, 282) << QPointF(170, 232) << QPointF(240, 198) << QPointF(310, 232);
    p.setBrush(QColor(72, 142, 64));
    p.drawPolygon(diamond);
    p.setBrush(QColor(176, 128, 84));
    p.drawEllipse(QPointF(240, 236), 10, 6);
    p.setBrush(Qt::white);
    for (const QPointF& b : diamond)
        p.drawRect(QRectF(b.x() - 3, b.y() - 3, 6, 6));
    p.setPen(QPen(Qt::white, 1.5));
    p.drawLine(QPointF(240, 282), QPointF(0, 130));
    p.drawLine(QPointF(240, 282), QPointF(480, 130));
    save("xgr/ai_stadium_1.jpg", img, 82);
}

void teamLogo(const QString& rel, const QString& letters, QColor fg, QColor bg)
{
    QImage img = artCanvas(200, 100, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(bg);
    p.setPen(QPen(fg, 4));
    p.drawEllipse(QRectF(52, 4, 96, 92));
    QFont f("DejaVu Serif");
    f.setPixelSize(letters.size() > 2 ? 34 : 48);
    f.setBold(true);
    p.setFont(f);
    p.setPen(fg);
    p.drawText(QRectF(52, 4, 96, 92), Qt::AlignCenter, letters);
    save(rel, img);
}

void strip(const QString& rel, int w, int h, QColor top, QColor bottom, QColor line, int quality)
{
    QImage img = artCanvas(w, h, false);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(0, 0, w, h, g);
    p.fillRect(0, 0, w, 1, line);
    p.fillRect(0, h - 1, w, 1, line.darker(150));
    save(rel, img, quality);
}

// The banner over an ownerless franchise's profile: a dark band, a gold rule
// and its title.
void availableBanner()
{
    constexpr int W = 1056, H = 64;
    QImage img = artCanvas(W, H, false);
    QPainter p(&img);
    navyBanner(p, W, H, QColor(205, 170, 70), QColor(126, 101, 50));
    navyBannerTitles(p, QRectF(0, 2, W, 38), QRectF(0, 38, W, 22), Qt::AlignCenter, "FRANCHISE AVAILABLE",
                     "An ownerless team awaits its new owner");
    p.end();
    save("skn/banner_available.jpg", img, 85);
}

// The base-state pictures of the replay viewer: the diamond with the occupied
// bases lit, and the outs as two lamps below it ("empty_o0.png" ...
// "bases_loaded_o2.png").
void baseStates()
{
    struct State {
        const char* name;
        bool first, second, third;
    } const states[] = {{"empty", false, false, false},       {"runner_1b", true, false, false},
                        {"runner_2b", false, true, false},    {"runner_3b", false, false, true},
                        {"runner_1b_2b", true, true, false},  {"runner_1b_3b", true, false, true},
                        {"runner_2b_3b", false, true, true},  {"bases_loaded", true, true, true}};
    for (const State& st : states)
        for (int outs = 0; outs <= 2; ++outs) {
            QImage img = artCanvas(96, 72, true);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(125, 135, 142), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(QPolygonF() << QPointF(48, 50) << QPointF(74, 26) << QPointF(48, 4) << QPointF(22, 26));
            auto base = [&p](QPointF c, bool on) {
                p.setPen(QPen(QColor(60, 66, 72), 1.5));
                p.setBrush(on ? QColor(236, 196, 64) : QColor(214, 218, 220));
                QPolygonF b;
                b << QPointF(c.x(), c.y() - 8) << QPointF(c.x() + 8, c.y()) << QPointF(c.x(), c.y() + 8)
                  << QPointF(c.x() - 8, c.y());
                p.drawPolygon(b);
            };
            base(QPointF(74, 26), st.first);
            base(QPointF(48, 11), st.second);
            base(QPointF(22, 26), st.third);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(44.5, 46.5, 7, 7));
            for (int o = 0; o < 2; ++o) {
                p.setPen(QPen(QColor(60, 66, 72), 1.2));
                p.setBrush(o < outs ? QColor(210, 50, 45) : QColor(70, 76, 82));
                p.drawEllipse(QPointF(40 + o * 16, 63), 5, 5);
            }
            p.end();
            save(QString("skn/%1_o%2.png").arg(st.name).arg(outs), img);
        }
}


// ---- the manager controls window ----

const QColor kGold(198, 168, 82);
const QColor kGoldDark(126, 101, 50);

// The header banner over the manager controls (stretched over a canvas of
// 1013 x 76 pixels): a navy band with pinstripes, gold rules and an infield
// drawn in outline at its right; the team's badge and name stand on its left.
void managerBanner()
{
    constexpr int W = 1013, H = 76;
    QImage img = artCanvas(W, H, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, W, 0);
    g.setColorAt(0, QColor(14, 20, 30));
    g.setColorAt(0.55, QColor(26, 42, 64));
    g.setColorAt(1, QColor(40, 66, 98));
    p.fillRect(0, 0, W, H, g);
    for (int x = 6; x < W; x += 14)
        p.fillRect(x, 0, 1, H, QColor(255, 255, 255, 10 + (x % 28 == 6 ? 6 : 0)));
    QLinearGradient shade(0, 0, 0, H);
    shade.setColorAt(0, QColor(255, 255, 255, 26));
    shade.setColorAt(0.5, QColor(255, 255, 255, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(0, 0, W, H, shade);
    // the infield in outline: diamond, bases and the mound
    const QPointF home(W - 120, H - 6);
    p.setPen(QPen(QColor(198, 168, 82, 110), 1.5));
    p.setBrush(Qt::NoBrush);
    QPolygonF diamond;
    diamond << home << QPointF(home.x() - 46, home.y() - 30) << QPointF(home.x(), home.y() - 60)
            << QPointF(home.x() + 46, home.y() - 30);
    p.drawPolygon(diamond);
    p.drawArc(QRectF(home.x() - 96, home.y() - 120, 192, 192), 35 * 16, 110 * 16);
    p.drawEllipse(home + QPointF(0, -30), 5, 4);
    p.setBrush(QColor(198, 168, 82, 150));
    for (const QPointF& b : diamond)
        p.drawRect(QRectF(b.x() - 2.5, b.y() - 2.5, 5, 5));
    p.fillRect(0, 0, W, 2, QColor(205, 170, 70));
    p.fillRect(0, H - 3, W, 1, kGold);
    p.fillRect(0, H - 2, W, 2, kGoldDark);
    p.end();
    save("skn/mgrsuite.jpg", img, 85);
}

// A backdrop for a tab's page: a dark gradient, a fine grid like a score
// sheet's, a gold frame and a faint emblem in one corner.
void tabBackdrop(const QString& rel, int w, int h, QColor top, QColor bottom, const std::function<void(QPainter&)>& emblem)
{
    QImage img = artCanvas(w, h, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(0, 0, w, h, g);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; x += 1) {
            if (noise(x, y) < 0.985)
                continue;
            img.setPixel(x, y, QColor(img.pixel(x, y)).lighter(112).rgb());
        }
    p.setPen(QPen(QColor(255, 255, 255, 12), 1));
    for (int x = 24; x < w; x += 24)
        p.drawLine(x, 0, x, h);
    for (int y = 24; y < h; y += 24)
        p.drawLine(0, y, w, y);
    emblem(p);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGoldDark, 2));
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    p.setPen(QPen(QColor(198, 168, 82, 120), 1));
    p.drawRect(QRectF(5.5, 5.5, w - 11, h - 11));
    p.end();
    save(rel, img, 82);
}

void managerBackdrops()
{
    // the reserve roster: a bench seen from above in the lower right corner
    tabBackdrop("skn/reserve_rosterBg.jpg", 1000, 560, QColor(30, 44, 40), QColor(14, 21, 20), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(198, 168, 82, 28));
        p.drawRoundedRect(QRectF(640, 440, 320, 40), 8, 8);
        for (int x = 660; x <= 920; x += 65)
            p.drawRect(QRectF(x, 480, 14, 46));
        p.setBrush(QColor(238, 232, 214, 18));
        for (int x = 672; x <= 930; x += 52)
            p.drawEllipse(QPointF(x, 424), 14, 14);
    });
    // the dashboard's desk and charter pages: the front office, a row of
    // pennants along the top
    tabBackdrop("skn/front_officeBg.jpg", 1000, 560, QColor(40, 34, 30), QColor(18, 15, 13), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(198, 168, 82, 26));
        for (int x = 40; x <= 920; x += 80) {
            QPolygonF pennant;
            pennant << QPointF(x, 18) << QPointF(x + 56, 30) << QPointF(x, 42);
            p.drawPolygon(pennant);
        }
    });
    // the custom league control panel: a pennant of league slots in the lower right corner
    tabBackdrop("skn/build_your_own_leagueBg.jpg", 1040, 560, QColor(22, 40, 50), QColor(10, 18, 24), [](QPainter& p) {
        p.setPen(QPen(QColor(198, 168, 82, 44), 1.5));
        p.setBrush(QColor(238, 232, 214, 12));
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 6; ++col)
                p.drawRoundedRect(QRectF(660 + col * 56, 330 + row * 50, 46, 38), 5, 5);
    });
    // the draft planner: a board of pick cards in the lower right corner
    tabBackdrop("skn/draft_plannerBg.jpg", 1000, 560, QColor(26, 36, 56), QColor(12, 16, 26), [](QPainter& p) {
        p.setPen(QPen(QColor(198, 168, 82, 40), 1.5));
        p.setBrush(QColor(238, 232, 214, 14));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                p.drawRoundedRect(QRectF(700 + col * 66, 372 + row * 54, 56, 44), 4, 4);
    });
}

// A state sign (the window of transactions, the waiver wire, the trade
// window): a rounded plate in the state's colour with its words and a lamp.
void stateSign(const QString& rel, QColor plate, QColor lamp, const QString& word, const QString& note)
{
    constexpr int W = 160, H = 64;
    QImage img = artCanvas(W, H, true);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, plate.lighter(135));
    g.setColorAt(1, plate.darker(150));
    QPainterPath path;
    path.addRoundedRect(QRectF(2, 2, W - 4, H - 4), 10, 10);
    p.fillPath(path, g);
    p.setPen(QPen(kGold, 2));
    p.drawPath(path);
    p.setPen(QPen(QColor(238, 210, 137, 150), 1));
    p.drawRoundedRect(QRectF(6.5, 6.5, W - 13, H - 13), 7, 7);
    QRadialGradient l(QPointF(25, 29), 11);
    l.setColorAt(0, Qt::white);
    l.setColorAt(0.35, lamp);
    l.setColorAt(1, lamp.darker(170));
    p.setBrush(l);
    p.setPen(QPen(lamp.darker(220), 1));
    p.drawEllipse(QPointF(27, 32), 10, 10);
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(note.isEmpty() ? 22 : 18);
    p.setFont(f);
    const QRectF words(42, note.isEmpty() ? 8 : 6, W - 50, note.isEmpty() ? H - 16 : 32);
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(words.translated(1, 1), Qt::AlignCenter, word);
    p.setPen(QColor(246, 240, 222));
    p.drawText(words, Qt::AlignCenter, word);
    if (!note.isEmpty()) {
        QFont n("DejaVu Sans");
        n.setPixelSize(9);
        n.setBold(true);
        p.setFont(n);
        p.setPen(QColor(238, 210, 137));
        p.drawText(QRectF(40, 36, W - 44, 18), Qt::AlignCenter, note);
    }
    p.end();
    save(rel, img);
}

void stateSigns()
{
    stateSign("skn/open.png", QColor(34, 110, 60), QColor(70, 210, 90), "OPEN", "");
    stateSign("skn/closed.png", QColor(128, 32, 34), QColor(220, 60, 50), "CLOSED", "");
    stateSign("skn/unavailable.png", QColor(76, 82, 90), QColor(150, 156, 160), "N/A", "NOT AVAILABLE");
    stateSign("skn/opens_after_draft.png", QColor(132, 88, 24), QColor(240, 176, 50), "CLOSED", "OPENS AFTER DRAFT");
}

// The 24 x 24 corner icons of a dragged player's tile: which way the drag
// moves him (up or down a list, to the left list) or that a touch drops him.
void dragIcon(const QString& rel, const std::function<void(QPainter&)>& draw)
{
    icon(rel, 24, [&draw](QPainter& p, int) {
        p.setPen(QPen(kGoldDark, 1.5));
        p.setBrush(QColor(24, 34, 48, 230));
        p.drawEllipse(QRectF(1, 1, 22, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(246, 230, 180));
        draw(p);
    });
}

void dragIcons()
{
    dragIcon("skn/hlxicon_updown.png", [](QPainter& p) {
        p.drawPolygon(QPolygonF() << QPointF(12, 3.5) << QPointF(17.5, 9.5) << QPointF(6.5, 9.5));
        p.drawPolygon(QPolygonF() << QPointF(12, 20.5) << QPointF(17.5, 14.5) << QPointF(6.5, 14.5));
        p.drawRect(QRectF(10.5, 9, 3, 6));
    });
    dragIcon("skn/hlxicon_left.png", [](QPainter& p) {
        p.drawPolygon(QPolygonF() << QPointF(4, 12) << QPointF(11, 5.5) << QPointF(11, 18.5));
        p.drawRect(QRectF(10.5, 10, 9, 4));
    });
    dragIcon("skn/hlxicon_touch.png", [](QPainter& p) {
        // a finger pointing down onto a target ring
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(198, 168, 82), 1.5));
        p.drawEllipse(QPointF(12, 17), 5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(246, 230, 180));
        p.drawRoundedRect(QRectF(9.5, 3.5, 5, 12), 2.5, 2.5);
        p.drawEllipse(QPointF(12, 15.5), 2.6, 2.6);
    });
}
// The team finances window's ground: a dark ledger sheet, faint ruled lines
// and a gold margin rule, darker towards the edges.
void ledgerBackground()
{
    const int W = 928, H = 656;
    QImage img = artCanvas(W, H, false);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double dx = (x - W / 2.0) / (W / 2.0), dy = (y - H / 2.0) / (H / 2.0);
            const double v = 1.0 - 0.35 * (dx * dx + dy * dy) - 0.04 * noise(x / 2, y / 2);
            img.setPixel(x, y, qRgb(std::clamp(int(30 * v), 0, 255), std::clamp(int(40 * v), 0, 255),
                                    std::clamp(int(48 * v), 0, 255)));
        }
    QPainter p(&img);
    p.setPen(QColor(46, 60, 70));
    for (int y = 96; y < H; y += 24)
        p.drawLine(0, y, W, y);
    p.setPen(QColor(96, 78, 42));
    p.drawLine(72, 80, 72, H);
    p.drawLine(76, 80, 76, H);
    p.end();
    save("skn/ledger-Bg.jpg", img, 85);
}

// The exit picture of the franchise office windows: a gold-rimmed tile with
// a door arrow pointing out.
void officeExit()
{
    const int S = 36, H = 40;
    QImage img = artCanvas(S, H, false);
    img.fill(QColor(24, 32, 40));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(58, 74, 88));
    g.setColorAt(1, QColor(20, 28, 36));
    p.setPen(QPen(QColor(196, 158, 82), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, S - 2, H - 2), 6, 6);
    p.setPen(QPen(QColor(230, 206, 140), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(15, 9, 12, 22));
    p.drawLine(QPointF(22, 20), QPointF(7, 20));
    p.drawLine(QPointF(7, 20), QPointF(12, 15));
    p.drawLine(QPointF(7, 20), QPointF(12, 25));
    p.end();
    save("skn/new_exit_dep.bmp", img);
}

// The bands over and under the trade negotiator: a dark blue band with a
// faint pin-stripe, gold rules, and on the top band two arrows passing each
// other and the words "TRADE TABLE".
void tradeNegotiateBanners()
{
    const auto band = [](int W, int H) {
        QImage img = artCanvas(W, H, false);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, H);
        g.setColorAt(0, QColor(34, 50, 72));
        g.setColorAt(1, QColor(12, 18, 28));
        p.fillRect(0, 0, W, H, g);
        for (int x = 4; x < W; x += 10)
            p.fillRect(x, 0, 1, H, QColor(255, 255, 255, 9));
        p.fillRect(0, 0, W, 1, kGold);
        p.fillRect(0, H - 2, W, 2, kGoldDark);
        p.end();
        return img;
    };
    QImage top = band(1256, 48);
    {
        QPainter p(&top);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(226, 196, 110), 2.5));
        const double cx = 628, cy = 24;
        p.drawLine(QPointF(cx - 260, cy - 6), QPointF(cx - 170, cy - 6));
        p.drawLine(QPointF(cx - 170, cy - 6), QPointF(cx - 178, cy - 12));
        p.drawLine(QPointF(cx + 170, cy + 6), QPointF(cx + 260, cy + 6));
        p.drawLine(QPointF(cx + 170, cy + 6), QPointF(cx + 178, cy + 12));
        p.setFont(QFont("DejaVu Serif", 17, QFont::Bold));
        p.drawText(QRectF(cx - 160, 4, 320, 40), Qt::AlignCenter, "TRADE TABLE");
        p.end();
    }
    save("skn/banner_trade_negotiate_top.png", top);
    save("skn/banner_trade_negotiate_bottom.png", band(1256, 16));
}

// The band over the required-update window: a dark band, a gold rule, an
// arrow into a tray and the window's title.
void updatesBanner()
{
    constexpr int W = 800, H = 64;
    QImage img = artCanvas(W, H, false);
    QPainter p(&img);
    navyBanner(p, W, H, std::nullopt, QColor(205, 170, 70));
    // the arrow down into its tray
    p.setPen(QPen(QColor(226, 196, 110), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(40, 12), QPointF(40, 40));
    p.drawPolyline(QPolygonF({QPointF(30, 30), QPointF(40, 41), QPointF(50, 30)}));
    p.drawPolyline(QPolygonF({QPointF(24, 40), QPointF(24, 50), QPointF(56, 50), QPointF(56, 40)}));
    navyBannerTitles(p, QRectF(76, 4, W - 90, 34), QRectF(76, 36, W - 90, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     "REQUIRED UPDATE", "The newest builds of the program's modules");
    p.end();
    save("skn/updates.jpg", img, 85);
}

} // namespace

// The program's icon: a ball on a navy tile with a gold rim, for windows and the tray.
void programIcon()
{
    icon("skn/hlxicon1.png", 64, [](QPainter& p, int s) {
        QLinearGradient tile(0, 0, 0, s);
        tile.setColorAt(0, QColor(38, 62, 104));
        tile.setColorAt(1, QColor(16, 26, 48));
        p.setPen(QPen(QColor(196, 158, 82), 3));
        p.setBrush(tile);
        p.drawRoundedRect(QRectF(2.5, 2.5, s - 5, s - 5), 12, 12);
        QRadialGradient ball(QPointF(s * 0.42, s * 0.40), s * 0.34);
        ball.setColorAt(0, Qt::white);
        ball.setColorAt(1, QColor(214, 210, 196));
        p.setPen(QPen(QColor(90, 90, 84), 1.5));
        p.setBrush(ball);
        const QRectF b(s * 0.2, s * 0.2, s * 0.6, s * 0.6);
        p.drawEllipse(b);
        // the two seams with their stitches
        p.setPen(QPen(QColor(190, 36, 40), 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(b.translated(-s * 0.36, 0), -50 * 16, 100 * 16);
        p.drawArc(b.translated(s * 0.36, 0), 130 * 16, 100 * 16);
    });
}

// The lineup visualizer's field seen from above (412 x 377, the picture
// control's size): home plate low in the middle, the fences near the top
// corners, muted so the fielders' labels read over it.
void fieldDiagram()
{
    constexpr int w = 412, h = 377;
    constexpr double pi = 3.14159265358979323846;
    QImage img = artCanvas(w, h, false);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 0, w, h, QColor(38, 56, 40));
    const QPointF home(w / 2.0, 338);
    const auto at = [&](double r, double deg) {
        const double a = deg * pi / 180.0;
        return QPointF(home.x() + r * std::sin(a), home.y() - r * std::cos(a));
    };
    // the playing field to the fence, the warning track inside it; grass and
    // dirt dark enough for the light position labels written over them
    QPainterPath fair;
    fair.moveTo(home);
    for (int deg = -45; deg <= 45; ++deg)
        fair.lineTo(at(300 - 18 * std::abs(deg) / 45.0, deg));
    fair.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 84, 54));
    p.drawPath(fair);
    QPainterPath grass;
    grass.moveTo(home);
    for (int deg = -45; deg <= 45; ++deg)
        grass.lineTo(at(286 - 18 * std::abs(deg) / 45.0, deg));
    grass.closeSubpath();
    p.setBrush(QColor(44, 90, 42));
    p.drawPath(grass);
    for (int band = 0; band < 12; ++band) {
        p.setBrush(QColor(50, 100, 46));
        p.drawPie(QRectF(home.x() - 40 - band * 22, home.y() - 40 - band * 22, 80 + band * 44, 80 + band * 44),
                  45 * 16, 90 * 16);
        p.setBrush(QColor(44, 90, 42));
        p.drawPie(QRectF(home.x() - 29 - band * 22, home.y() - 29 - band * 22, 58 + band * 44, 58 + band * 44),
                  45 * 16, 90 * 16);
    }
    // the infield dirt and the diamond's grass
    p.setBrush(QColor(122, 90, 58));
    p.drawPie(QRectF(home.x() - 150, home.y() - 150, 300, 300), 45 * 16, 90 * 16);
    const QPointF first = at(92, 45), second = at(130, 0), third = at(92, -45);
    p.setBrush(QColor(52, 104, 48));
    p.drawPolygon(QPolygonF() << at(14, 0) << at(82, 41) << at(118, 0) << at(82, -41));
    p.setBrush(QColor(122, 90, 58));
    p.drawEllipse(at(64, 0), 11, 11);
    p.drawEllipse(home, 20, 20);
    // the foul lines and the fence
    p.setPen(QPen(QColor(240, 240, 232), 2));
    p.drawLine(home, at(300, -45));
    p.drawLine(home, at(300, 45));
    QPolygonF fence;
    for (int deg = -45; deg <= 45; ++deg)
        fence << at(300 - 18 * std::abs(deg) / 45.0, deg);
    p.setPen(QPen(QColor(26, 52, 34), 4));
    p.drawPolyline(fence);
    // bases, the rubber and home plate
    p.setPen(QPen(QColor(120, 110, 96), 1));
    p.setBrush(QColor(250, 250, 246));
    for (const QPointF& b : {first, second, third})
        p.drawRect(QRectF(b.x() - 4, b.y() - 4, 8, 8));
    p.drawRect(QRectF(at(64, 0).x() - 5, at(64, 0).y() - 1.5, 10, 3));
    p.drawPolygon(QPolygonF() << QPointF(home.x() - 5, home.y() - 5) << QPointF(home.x() + 5, home.y() - 5)
                              << QPointF(home.x() + 5, home.y()) << QPointF(home.x(), home.y() + 5)
                              << QPointF(home.x() - 5, home.y()));
    save("skn/field-diagram.bmp", img);
    // the picture of a park without a model
    save("Graphics/field-diagram.bmp", img);
}

int generateArtwork(const std::string& dir, const std::string& parkConfigFile)
{
    gRoot = QString::fromStdString(dir);
    gWritten = 0;
    logoTemplate();
    monogram();
    availableBanner();
    ledgerBackground();
    officeExit();
    tradeNegotiateBanners();
    updatesBanner();
    programIcon();
    save("skn/parchmentBg_m.jpg", parchment(320, 240, QColor(244, 235, 207)), 80);
    strip("skn/tb_strip.png", 400, 32, QColor(45, 58, 68), QColor(18, 24, 29), QColor(196, 158, 82), -1);
    strip("skn/linescore_m.jpg", 480, 96, QColor(32, 40, 48), QColor(17, 23, 28), QColor(166, 132, 72), 82);
    strip("skn/linescore_c.jpg", 480, 96, QColor(72, 50, 34), QColor(47, 31, 22), QColor(172, 124, 55), 82);
    strip("skn/sidebar_m.jpg", 160, 480, QColor(45, 58, 68), QColor(17, 23, 28), QColor(118, 146, 182), 82);
    strip("skn/sidebar_c.jpg", 160, 480, QColor(86, 70, 42), QColor(36, 30, 22), QColor(198, 168, 82), 82);
    // the custom league request window's side strip
    strip("skn/sidebar.jpg", 160, 480, QColor(30, 44, 62), QColor(12, 18, 28), QColor(198, 168, 82), 82);
    icon("skn/trash.png", 32, [](QPainter& p, int) {
        p.setPen(QPen(QColor(58, 62, 66), 2));
        p.setBrush(QColor(186, 190, 186));
        p.drawRect(QRectF(8, 9, 16, 19));
        p.drawLine(5, 8, 27, 8);
        p.drawRect(QRectF(13, 4, 6, 4));
        for (int x = 12; x <= 20; x += 4)
            p.drawLine(x, 12, x, 25);
    });
    baseStates();
    medal("gold", QColor(212, 175, 55));
    medal("silver", QColor(192, 192, 200));
    medal("bronze", QColor(176, 112, 60));
    light("green", QColor(60, 180, 75));
    light("yellow", QColor(230, 190, 40));
    light("red", QColor(210, 50, 45));
    park();
    fieldDiagram();
    managerBanner();
    managerBackdrops();
    stateSigns();
    dragIcons();
    teamLogo("log/al/00-09-1903.png", "NY", QColor(28, 40, 80), QColor(240, 240, 236));
    teamLogo("log/al/AL.png", "AL", QColor(160, 30, 36), QColor(240, 240, 236));
    teamLogo("log/nl/NL.png", "NL", QColor(30, 60, 140), QColor(240, 240, 236));
    std::string parks;
    if (parkConfigFile.empty()) {
        parks = defaultParkConfigBytes();
    } else {
        QFile f(QString::fromStdString(parkConfigFile));
        if (f.open(QIODevice::ReadOnly))
            parks = f.readAll().toStdString();
    }
    gWritten += generateParkArtwork(dir, parks);
    gWritten += generateDraftButtons(dir);
    gWritten += generateBoxScoreArtwork(dir);
    gWritten += generateContractArtwork(dir);
    gWritten += generatePersonnelArtwork(dir);
    gWritten += generateReportsArtwork(dir);
    gWritten += generateWorkbenchArtwork(dir);
    gWritten += generateBallparkArtwork(dir);
    return gWritten;
}
