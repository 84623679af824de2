// Kit fonts and colours by number. The tables are shared by all threads under
// one lock; Qt fonts and colours are made from them on the GUI thread.
#include "kit/fonts.h"

#include <QApplication>
#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPalette>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "kit/detail/core.h"
#include "platform/desktop.h"

namespace kit {
namespace {

struct FontDef {
    std::string face;
    double points = 10;
    std::string properties;
};

std::mutex gTableMutex; // guards gFonts and gColors
std::map<int, FontDef> gFonts;
std::map<int, std::uint32_t> gColors; // 0x00BBGGRR

constexpr std::uint32_t bgr(int r, int g, int b)
{
    return static_cast<std::uint32_t>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}

// The kit's standard colours, numbers 0 to 31: the sixteen classic ones,
// eight pastels (16 to 23) and eight shades for text, bars and grounds of
// dark windows (24 near-black, 25 sky blue light enough for text on them, 26
// dark gold, 27 to 30 greys from middle to light, 31 light slate blue: black
// text on it, and it as text on the dark greys of the windows, read at 4.5:1
// or better).
constexpr std::uint32_t kStandard[32] = {
    bgr(0, 0, 0),       bgr(0, 0, 128),     bgr(0, 128, 0),     bgr(0, 128, 128),
    bgr(128, 0, 0),     bgr(128, 0, 128),   bgr(128, 128, 0),   bgr(192, 192, 192),
    bgr(128, 128, 128), bgr(0, 0, 255),     bgr(0, 255, 0),     bgr(0, 255, 255),
    bgr(255, 0, 0),     bgr(255, 0, 255),   bgr(255, 255, 0),   bgr(255, 255, 255),
    bgr(255, 255, 192), bgr(192, 255, 192), bgr(192, 255, 255), bgr(255, 192, 192),
    bgr(192, 192, 255), bgr(255, 192, 255), bgr(255, 224, 192), bgr(224, 224, 224),
    bgr(24, 24, 24),    bgr(110, 160, 220), bgr(120, 84, 24),  bgr(160, 160, 160),
    bgr(96, 96, 96),    bgr(200, 200, 200), bgr(236, 236, 236), bgr(170, 188, 206)};

bool lookupColor(int number, std::uint32_t& out)
{
    std::lock_guard lock(gTableMutex);
    auto it = gColors.find(number);
    if (it != gColors.end()) {
        out = it->second;
        return true;
    }
    if (number >= 0 && number < 32) {
        out = kStandard[number];
        return true;
    }
    return false;
}

// The sizes of texts measured in the kit's fonts, by the font's definition
// and the text: windows measure the same few texts again and again (a row's
// height from "XXX", a title for each paint of a list), and each measuring
// laid the text out anew. Forgotten when the fonts the faces are drawn with
// change, and whole once it holds many texts.
struct Measured {
    std::mutex lock;
    std::unordered_map<std::string, std::pair<int, int>> sizes; // width, height
    unsigned fontChanges = 0;
};
Measured& measured()
{
    static Measured* m = new Measured; // never destroyed: a thread may measure at exit
    return *m;
}
constexpr std::size_t kMeasuredKept = 8192;

// The numbers of scratch fonts: far above any the program gives a font, each
// one taken once (a thread may make its own while the GUI thread paints).
constexpr int kFirstScratch = 1 << 24;
constexpr int kScratchNumbers = 1 << 24;
std::atomic<unsigned> gScratchTaken{0};

int takeScratchNumber()
{
    return kFirstScratch + static_cast<int>(gScratchTaken.fetch_add(1, std::memory_order_relaxed) % kScratchNumbers);
}

} // namespace

ScratchFont::ScratchFont()
    : number_(takeScratchNumber())
{
}

ScratchFont::ScratchFont(const std::string& face, double points, const std::string& properties)
    : number_(takeScratchNumber())
{
    define(face, points, properties);
}

ScratchFont::~ScratchFont() { freeFont(number_); }

void ScratchFont::define(const std::string& face, double points, const std::string& properties)
{
    defineFont(number_, face, points, properties);
}

void defineFont(int number, const std::string& face, double points, const std::string& properties)
{
    std::lock_guard lock(gTableMutex);
    gFonts[number] = FontDef{face, points, properties};
}

void freeFont(int number)
{
    std::lock_guard lock(gTableMutex);
    gFonts.erase(number);
}

bool fontDefined(int number)
{
    std::lock_guard lock(gTableMutex);
    return gFonts.count(number) != 0;
}

std::string fontFace(int number)
{
    std::lock_guard lock(gTableMutex);
    auto it = gFonts.find(number);
    return it == gFonts.end() ? std::string() : it->second.face;
}

double fontPoints(int number)
{
    std::lock_guard lock(gTableMutex);
    auto it = gFonts.find(number);
    return it == gFonts.end() ? 0.0 : it->second.points;
}

std::map<int, FontDefinition> definedFonts()
{
    std::map<int, FontDefinition> fonts;
    std::lock_guard lock(gTableMutex);
    for (const auto& [number, def] : gFonts)
        if (number < kFirstScratch)
            fonts.emplace(number, FontDefinition{def.face, def.points, def.properties});
    return fonts;
}

void restoreFonts(const std::map<int, FontDefinition>& fonts)
{
    std::lock_guard lock(gTableMutex);
    for (auto it = gFonts.begin(); it != gFonts.end() && it->first < kFirstScratch;) {
        if (fonts.count(it->first))
            ++it;
        else
            it = gFonts.erase(it);
    }
    for (const auto& [number, def] : fonts)
        if (number < kFirstScratch)
            gFonts[number] = FontDef{def.face, def.points, def.properties};
}

void textSize(const std::string& text, int font, int& width, int& height)
{
    detail::measureText(text, font, width, height);
}

int widestText(const std::vector<std::string>& texts, int font)
{
    return detail::widestMeasured(texts, font);
}

void defineColor(int number, int red, int green, int blue)
{
    std::lock_guard lock(gTableMutex);
    gColors[number] = bgr(red, green, blue);
}

void freeColor(int number)
{
    std::lock_guard lock(gTableMutex);
    gColors.erase(number);
}

bool colorDefined(int number)
{
    std::uint32_t v;
    return lookupColor(number, v);
}

std::uint32_t colorValue(int number)
{
    std::uint32_t v = 0;
    lookupColor(number, v);
    return v;
}

void defineSystemColor(int number, int systemIndex)
{
    std::uint32_t value = detail::readOnGui<std::uint32_t>([systemIndex] {
        QPalette pal = QApplication::palette();
        QColor c(192, 192, 192);
        switch (systemIndex) {
        case 4: c = pal.color(QPalette::Window); break;       // menu
        case 5: c = pal.color(QPalette::Base); break;         // window
        case 15: c = pal.color(QPalette::Button); break;      // button face
        case 24: c = pal.color(QPalette::ToolTipBase); break; // tooltip background
        default: break;
        }
        return bgr(c.red(), c.green(), c.blue());
    });
    std::lock_guard lock(gTableMutex);
    gColors[number] = value;
}

namespace detail {

namespace {

// The font's definition, false for an undefined number.
bool definitionOf(int font, FontDef& def)
{
    std::lock_guard lock(gTableMutex);
    auto it = gFonts.find(font);
    if (it == gFonts.end())
        return false;
    def = it->second;
    return true;
}

// The part of a measured text's key that tells its font apart.
std::string measureKeyOf(const FontDef& def, size_t room)
{
    std::string key;
    key.reserve(def.face.size() + def.properties.size() + room + 24);
    key += def.face;
    key += '\0';
    key += std::to_string(def.points);
    key += '\0';
    key += def.properties;
    key += '\0';
    return key;
}

// The kept sizes, forgotten when the fonts the faces are drawn with changed
// (the lock held).
void forgetSizesOfOldFaces(Measured& m)
{
    const unsigned changes = fontFacesChanges();
    if (changes != m.fontChanges) {
        m.sizes.clear();
        m.fontChanges = changes;
    }
}

} // namespace

int widestMeasured(const std::vector<std::string>& texts, int font)
{
    if (texts.empty())
        return 0;
    FontDef def;
    if (!definitionOf(font, def)) {
        // the application's own font: not kept (as measureText)
        const QFontMetrics fm(fontFor(font));
        int widest = 0;
        for (const std::string& text : texts)
            widest = std::max(widest, fm.horizontalAdvance(toQt(text)));
        return widest;
    }
    // the kept widths first, under one lock; the others measured in one font
    std::string key = measureKeyOf(def, 32);
    const size_t base = key.size();
    int widest = 0;
    std::vector<const std::string*> missing;
    Measured& m = measured();
    {
        std::lock_guard lock(m.lock);
        forgetSizesOfOldFaces(m);
        for (const std::string& text : texts) {
            key.resize(base);
            key += text;
            if (auto it = m.sizes.find(key); it != m.sizes.end())
                widest = std::max(widest, it->second.first);
            else
                missing.push_back(&text);
        }
    }
    if (missing.empty())
        return widest;
    const QFontMetrics fm(fontFor(font));
    const int height = fm.height();
    std::unordered_map<std::string_view, int> found;
    for (const std::string* text : missing) {
        auto [at, added] = found.try_emplace(*text, 0);
        if (added)
            at->second = fm.horizontalAdvance(toQt(*text));
        widest = std::max(widest, at->second);
    }
    std::lock_guard lock(m.lock);
    forgetSizesOfOldFaces(m);
    if (m.sizes.size() + found.size() >= kMeasuredKept)
        m.sizes.clear();
    for (const auto& [text, width] : found) {
        if (m.sizes.size() >= kMeasuredKept)
            break;
        key.resize(base);
        key += text;
        m.sizes.emplace(key, std::make_pair(width, height));
    }
    return widest;
}

void measureText(const std::string& text, int font, int& width, int& height)
{
    FontDef def;
    const bool defined = definitionOf(font, def);
    // the application's own font (an undefined number) is not kept: it is
    // not told apart by a definition
    std::string key;
    if (defined) {
        key = measureKeyOf(def, text.size());
        key += text;
        Measured& m = measured();
        std::lock_guard lock(m.lock);
        forgetSizesOfOldFaces(m);
        if (auto it = m.sizes.find(key); it != m.sizes.end()) {
            width = it->second.first;
            height = it->second.second;
            return;
        }
    }
    const QFontMetrics fm(fontFor(font));
    width = fm.horizontalAdvance(toQt(text));
    height = fm.height();
    if (defined) {
        Measured& m = measured();
        std::lock_guard lock(m.lock);
        if (m.sizes.size() >= kMeasuredKept)
            m.sizes.clear();
        m.sizes.emplace(std::move(key), std::make_pair(width, height));
    }
}

namespace {

// The installed families by their case-folded names (made when first
// needed), and the family each face asked for is drawn in: both made again
// when the faces installed or their aliases changed.
struct DrawnFamilies {
    std::mutex lock;
    unsigned changes = 0;
    bool installedMade = false;
    QHash<QString, QString> installed;
    QHash<QString, QString> drawn;
};

DrawnFamilies& drawnFamilies()
{
    static DrawnFamilies families;
    return families;
}

} // namespace

void forgetDrawnFamilies()
{
    DrawnFamilies& in = drawnFamilies();
    std::lock_guard lock(in.lock);
    in.installedMade = false;
    in.installed.clear();
    in.drawn.clear();
}

QString drawnFamily(const QString& face)
{
    DrawnFamilies& in = drawnFamilies();
    std::lock_guard lock(in.lock);
    if (const unsigned changes = fontFacesChanges(); changes != in.changes) {
        in.installedMade = false;
        in.installed.clear();
        in.drawn.clear();
        in.changes = changes;
    }
    if (auto it = in.drawn.constFind(face); it != in.drawn.constEnd())
        return *it;
    // (a face with nothing put in its place is matched by Qt as it is)
    QString drawn = face;
    if (const QStringList substitutes = QFont::substitutes(face); !substitutes.isEmpty()) {
        if (!in.installedMade) {
            for (const QString& family : QFontDatabase::families())
                in.installed.insert(family.toCaseFolded(), family);
            in.installedMade = true;
        }
        // (the substitutes are kept in lower case: the family's own name)
        if (!in.installed.contains(face.toCaseFolded()))
            for (const QString& substitute : substitutes)
                if (auto it = in.installed.constFind(substitute.toCaseFolded()); it != in.installed.constEnd()) {
                    drawn = *it;
                    break;
                }
    }
    in.drawn.insert(face, drawn);
    return drawn;
}

QFont fontFor(int number)
{
    FontDef def;
    {
        std::lock_guard lock(gTableMutex);
        auto it = gFonts.find(number);
        if (it == gFonts.end())
            return QApplication::font();
        def = it->second;
    }
    QFont font(drawnFamily(toQt(def.face)));
    font.setPointSizeF(def.points > 0 ? def.points : 10);
    const std::string& p = def.properties;
    font.setBold(p.find('B') != std::string::npos);
    font.setItalic(p.find('I') != std::string::npos);
    font.setUnderline(p.find('U') != std::string::npos);
    if (p.find('F') != std::string::npos)
        font.setStyleHint(QFont::Monospace);
    return font;
}

QColor colorFor(int number)
{
    std::uint32_t v = colorValue(number);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

} // namespace detail
} // namespace kit
