// The screen's work area and the application's font database.
#include "platform/desktop.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace {

std::mutex gAliasMutex; // guards gAliases
std::vector<std::string> gAliases;
std::vector<std::pair<std::string, std::string>> gPendingAliases; // from other threads, not yet given
std::atomic<unsigned> gFontFacesChanges{0};

std::string fromQt(const QString& s) { return s.toStdString(); }

} // namespace

bool desktopWorkAreaEdges(int& rightPx, int& bottomPx)
{
    rightPx = bottomPx = 0;
    if (!QGuiApplication::instance())
        return false;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QRect area = screen->availableGeometry();
    // edges as the program counts them: the first pixel past the area
    rightPx = area.x() + area.width();
    bottomPx = area.y() + area.height();
    return true;
}

int desktopMenuBarHeight()
{
    if (!QGuiApplication::instance())
        return 0;
    return QFontMetrics(QGuiApplication::font()).height() + 6;
}

namespace {

// The system's font configuration, made the current one: its files and its
// fonts, as the library's own start reads them, less the reading of the
// snippets that are available but not enabled, which only the tools that
// list them ask for (a third of the time, and the launch waits for it). The
// rules and the fonts are the same. A configuration that cannot be read so,
// or names no cache folder, is left to the library's own start, which has a
// fall-back for each.
bool loadSystemFontConfiguration()
{
    if (FcConfig* config = FcConfigCreate()) {
        bool read = FcConfigParseAndLoad(config, nullptr, FcTrue) != FcFalse;
        if (read) {
            FcStrList* caches = FcConfigGetCacheDirs(config);
            read = caches && FcStrListNext(caches) != nullptr;
            if (caches)
                FcStrListDone(caches);
        }
        // the current configuration holds a reference of its own
        const bool current = read && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
        FcConfigDestroy(config);
        if (current)
            return true;
    }
    return FcInit() != FcFalse;
}

} // namespace

bool fontConfigurationLoad()
{
    static std::once_flag once;
    static bool loaded = false;
    std::call_once(once, [] { loaded = loadSystemFontConfiguration(); });
    return loaded;
}

std::vector<std::string> systemFontFamilies(const std::string& nativeFile)
{
    std::vector<std::string> families;
    if (nativeFile.empty() || !fontConfigurationLoad())
        return families;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
    FcFontSet* found = nullptr;
    if (pattern && wanted &&
        FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(nativeFile.c_str())))
        found = FcFontList(nullptr, pattern, wanted);
    if (found && found->nfont > 0) {
        FcChar8* family = nullptr;
        for (int i = 0; FcPatternGetString(found->fonts[0], FC_FAMILY, i, &family) == FcResultMatch; ++i)
            families.emplace_back(reinterpret_cast<const char*>(family));
    }
    if (found)
        FcFontSetDestroy(found);
    if (wanted)
        FcObjectSetDestroy(wanted);
    if (pattern)
        FcPatternDestroy(pattern);
    return families;
}

std::vector<std::string> addApplicationFontFile(const std::string& nativeFile)
{
    std::vector<std::string> families;
    if (!QGuiApplication::instance())
        return families;
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(nativeFile));
    if (id < 0)
        return families;
    gFontFacesChanges.fetch_add(1);
    for (const QString& f : QFontDatabase::applicationFontFamilies(id))
        families.push_back(fromQt(f));
    return families;
}

void addFontFaceAlias(const std::string& face, const std::string& family)
{
    const bool guiThread =
        QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    {
        std::lock_guard lock(gAliasMutex);
        if (std::find(gAliases.begin(), gAliases.end(), face) == gAliases.end())
            gAliases.push_back(face);
        if (!guiThread) {
            gPendingAliases.emplace_back(face, family);
            return;
        }
    }
    QFont::insertSubstitution(QString::fromStdString(face), QString::fromStdString(family));
    gFontFacesChanges.fetch_add(1);
}

void applyFontFaceAliases()
{
    std::vector<std::pair<std::string, std::string>> pending;
    {
        std::lock_guard lock(gAliasMutex);
        pending.swap(gPendingAliases);
    }
    for (const auto& [face, family] : pending)
        QFont::insertSubstitution(QString::fromStdString(face), QString::fromStdString(family));
    if (!pending.empty())
        gFontFacesChanges.fetch_add(1);
}

unsigned fontFacesChanges() { return gFontFacesChanges.load(); }

std::vector<std::string> installedFontFaces()
{
    std::vector<std::string> faces;
    if (QGuiApplication::instance()) {
        fontConfigurationLoad();
        for (const QString& f : QFontDatabase::families())
            faces.push_back(fromQt(f));
    }
    {
        std::lock_guard lock(gAliasMutex);
        for (const std::string& a : gAliases)
            if (std::find(faces.begin(), faces.end(), a) == faces.end())
                faces.push_back(a);
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}
