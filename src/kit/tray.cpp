// Tray icons over Qt's system tray icon, with balloons recorded for tests.
#include "kit/tray.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

#include <map>
#include <mutex>

#include "kit/detail/core.h"
#include "kit/detail/surface.h"
#include "kit/kitlog.h"

namespace kit {
namespace {

// The icon of one form (GUI thread only).
struct TrayEntry {
    std::string form; // as the form was created
    std::string picture;
    QIcon icon;
    std::string tip;
    std::vector<std::string> menu;
    QPointer<QSystemTrayIcon> shown; // the window system's icon, when the desktop has a tray
    QPointer<QWidget> owner;         // the form's window when the icon was set
};

std::map<std::string, TrayEntry> gIcons; // by folded form name (GUI thread)
bool gSimulated = false;                 // GUI thread
bool gToldMissing = false;

std::mutex gRecordMutex; // guards gBalloons
std::vector<test::RecordedBalloon> gBalloons;

std::string folded(const std::string& name)
{
    std::string out = name;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool desktopTray() { return gSimulated || QSystemTrayIcon::isSystemTrayAvailable(); }

// The entry of an open form (a closed form's entry is dropped).
TrayEntry* entryOf(const std::string& form)
{
    auto it = gIcons.find(folded(form));
    if (it == gIcons.end())
        return nullptr;
    detail::Form* f = detail::findForm(form);
    if (!f || f->closing || !it->second.owner || f->window != it->second.owner) {
        if (it->second.shown)
            it->second.shown->deleteLater();
        gIcons.erase(it);
        return nullptr;
    }
    return &it->second;
}

void deliverToForm(const std::string& form, int event, int value)
{
    detail::Form* f = detail::findForm(form);
    if (f && !f->closing)
        detail::deliver(f->name, 0, event, value, 0);
}

void rebuildMenu(TrayEntry& e)
{
    if (!e.shown)
        return;
    QMenu* old = e.shown->contextMenu();
    if (e.menu.empty()) {
        e.shown->setContextMenu(nullptr);
    } else {
        auto* menu = new QMenu(e.owner);
        const std::string form = e.form;
        for (size_t i = 0; i < e.menu.size(); ++i) {
            QAction* a = menu->addAction(detail::toQt(e.menu[i]));
            const int index = static_cast<int>(i);
            QObject::connect(a, &QAction::triggered, [form, index] { deliverToForm(form, EvTrayMenu, index); });
        }
        e.shown->setContextMenu(menu);
    }
    if (old)
        old->deleteLater();
}

// Makes or updates the window system's icon.
void showIcon(TrayEntry& e)
{
    if (gSimulated || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (!e.shown) {
        e.shown = new QSystemTrayIcon(e.owner);
        const std::string form = e.form;
        QObject::connect(e.shown, &QSystemTrayIcon::activated, [form](QSystemTrayIcon::ActivationReason r) {
            if (r == QSystemTrayIcon::Trigger)
                deliverToForm(form, EvTrayClick, 1);
            else if (r == QSystemTrayIcon::DoubleClick)
                deliverToForm(form, EvTrayClick, 2);
        });
        QObject::connect(e.shown, &QSystemTrayIcon::messageClicked, [form] { deliverToForm(form, EvBalloonClick, 0); });
    }
    e.shown->setIcon(e.icon);
    e.shown->setToolTip(detail::toQt(e.tip));
    rebuildMenu(e);
    e.shown->show();
}

QIcon iconOf(const std::string& picture)
{
    if (picture.empty())
        return QIcon();
    std::optional<QImage> img = detail::pictureImage(picture);
    return img ? QIcon(QPixmap::fromImage(*img)) : QIcon();
}

} // namespace

bool trayAvailable()
{
    return detail::readOnGui<bool>([] { return desktopTray(); });
}

void traySetIcon(const std::string& form, const std::string& picture, const std::string& tip)
{
    QIcon icon = iconOf(picture);
    detail::onGui([=] {
        detail::Form* f = detail::findForm(form);
        if (!f || f->closing || !f->window)
            return;
        TrayEntry* e = entryOf(form);
        if (picture.empty() && tip.empty()) {
            if (e) {
                if (e->shown)
                    e->shown->deleteLater();
                gIcons.erase(folded(form));
            }
            return;
        }
        if (!e) {
            e = &gIcons[folded(form)];
            e->form = f->name;
            e->owner = f->window;
        }
        e->picture = picture;
        e->icon = icon;
        e->tip = tip;
        showIcon(*e);
    });
}

bool trayHasIcon(const std::string& form)
{
    return detail::readOnGui<bool>([&] { return entryOf(form) != nullptr; });
}

std::string trayTip(const std::string& form)
{
    return detail::readOnGui<std::string>([&] {
        TrayEntry* e = entryOf(form);
        return e ? e->tip : std::string();
    });
}

void traySetMenu(const std::string& form, const std::string& items)
{
    detail::onGui([=] {
        TrayEntry* e = entryOf(form);
        if (!e)
            return;
        e->menu.clear();
        size_t start = 0;
        while (!items.empty() && start <= items.size()) {
            size_t bar = items.find('|', start);
            if (bar == std::string::npos)
                bar = items.size();
            e->menu.push_back(items.substr(start, bar - start));
            start = bar + 1;
        }
        rebuildMenu(*e);
    });
}

Balloon parseBalloon(const std::string& text)
{
    Balloon b;
    std::string rest = text;
    // the symbol code at the end
    const struct {
        const char* code;
        char symbol;
    } codes[] = {{"{i}", 'i'}, {"{!}", '!'}, {"{S}", 'S'}, {"{?}", '?'}};
    for (const auto& c : codes) {
        const size_t n = std::char_traits<char>::length(c.code);
        if (rest.size() >= n && rest.compare(rest.size() - n, n, c.code) == 0) {
            b.symbol = c.symbol;
            rest.resize(rest.size() - n);
            break;
        }
    }
    const size_t title = rest.find("/B/");
    if (title != std::string::npos) {
        b.title = rest.substr(0, title);
        rest = rest.substr(title + 3);
    }
    const size_t tip = rest.find("//");
    if (tip != std::string::npos) {
        b.tip = rest.substr(tip + 2);
        rest.resize(tip);
    }
    b.message = rest;
    return b;
}

bool trayBalloon(const std::string& form, const std::string& text, const std::string& picture)
{
    const Balloon balloon = parseBalloon(text);
    QIcon icon = iconOf(picture);
    return detail::readOnGui<bool>([&] {
        detail::Form* f = detail::findForm(form);
        const bool tray = desktopTray();
        bool shown = false;
        if (f && !f->closing && f->window && tray) {
            TrayEntry* e = entryOf(form);
            if (!e) {
                e = &gIcons[folded(form)];
                e->form = f->name;
                e->owner = f->window;
            }
            if (!picture.empty()) {
                e->picture = picture;
                e->icon = icon;
            }
            if (!balloon.tip.empty())
                e->tip = balloon.tip;
            showIcon(*e);
            if (e->shown) {
                const QSystemTrayIcon::MessageIcon symbol = balloon.symbol == 'i'   ? QSystemTrayIcon::Information
                                                            : balloon.symbol == '!' ? QSystemTrayIcon::Warning
                                                            : balloon.symbol == 'S' ? QSystemTrayIcon::Critical
                                                                                  : QSystemTrayIcon::NoIcon;
                e->shown->showMessage(detail::toQt(balloon.title), detail::toQt(balloon.message), symbol);
            }
            shown = true;
        } else if (!tray && !gToldMissing) {
            gToldMissing = true;
            kitLog("tray: this desktop has no tray; notes go to the status text");
        }
        std::lock_guard lock(gRecordMutex);
        gBalloons.push_back({f ? f->name : form, text, balloon, shown});
        return shown;
    });
}

namespace test {

void simulateTray(bool on)
{
    detail::onGui([on] { gSimulated = on; });
}

std::vector<RecordedBalloon> takeBalloons()
{
    std::lock_guard lock(gRecordMutex);
    std::vector<RecordedBalloon> out;
    out.swap(gBalloons);
    return out;
}

bool clickTrayIcon(const std::string& form, bool twice)
{
    if (!entryOf(form))
        return false;
    deliverToForm(form, EvTrayClick, twice ? 2 : 1);
    return true;
}

bool chooseTrayMenuItem(const std::string& form, int index)
{
    TrayEntry* e = entryOf(form);
    if (!e || index < 0 || index >= static_cast<int>(e->menu.size()))
        return false;
    deliverToForm(form, EvTrayMenu, index);
    return true;
}

bool clickBalloon(const std::string& form)
{
    if (!entryOf(form))
        return false;
    deliverToForm(form, EvBalloonClick, 0);
    return true;
}

} // namespace test
} // namespace kit
