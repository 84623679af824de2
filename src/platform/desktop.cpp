// The screen's work area and the application's font database.
#include "platform/desktop.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <mutex>

namespace {

std::mutex gAliasMutex; // guards gAliases
std::vector<std::string> gAliases;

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

bool desktopWorkArea(int& rightPx, int& bottomPx, int& menuBarPx)
{
    menuBarPx = 0;
    if (!desktopWorkAreaEdges(rightPx, bottomPx))
        return false;
    // a menu bar is one line of the application font with its margins
    menuBarPx = QFontMetrics(QGuiApplication::font()).height() + 6;
    return true;
}

std::vector<std::string> addApplicationFontFile(const std::string& nativeFile)
{
    std::vector<std::string> families;
    if (!QGuiApplication::instance())
        return families;
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(nativeFile));
    if (id < 0)
        return families;
    for (const QString& f : QFontDatabase::applicationFontFamilies(id))
        families.push_back(fromQt(f));
    return families;
}

void addFontFaceAlias(const std::string& face, const std::string& family)
{
    QFont::insertSubstitution(QString::fromStdString(face), QString::fromStdString(family));
    std::lock_guard lock(gAliasMutex);
    if (std::find(gAliases.begin(), gAliases.end(), face) == gAliases.end())
        gAliases.push_back(face);
}

std::vector<std::string> installedFontFaces()
{
    std::vector<std::string> faces;
    if (QGuiApplication::instance())
        for (const QString& f : QFontDatabase::families())
            faces.push_back(fromQt(f));
    {
        std::lock_guard lock(gAliasMutex);
        for (const std::string& a : gAliases)
            if (std::find(faces.begin(), faces.end(), a) == faces.end())
                faces.push_back(a);
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}
