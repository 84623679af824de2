// Window icons, captions, opacity and fades, shapes and status bar panes;
// the framed rendering of a form for screenshots.
#include "kit/formstyle.h"

#include <QBitmap>
#include <QEventLoop>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>

#include <QPointer>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "kit/detail/core.h"
#include "kit/detail/surface.h"
#include "kit/mdi.h"

namespace kit {
namespace {

std::map<std::string, std::vector<int>> gFadeSteps; // by form name as created (GUI thread)
std::map<QWidget*, QRegion> gRegions;               // shaped windows (GUI thread)
std::map<std::string, std::vector<std::pair<int, int>>> gAnimationSteps; // by form name as created (GUI thread)

struct AnimationCode {
    char kind = 0; // 'S' slide, 'B' blend, 'X' the closing fall to the middle
    char towards = 0; // U, D, L, R
    bool show = true;
};

bool parseAnimation(const std::string& code, AnimationCode& out)
{
    std::string c;
    for (char ch : code)
        c += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
    if (c.size() == 3 && c[0] == 'S' && std::string("UDLR").find(c[1]) != std::string::npos &&
        (c[2] == '+' || c[2] == '-')) {
        out = {'S', c[1], c[2] == '+'};
        return true;
    }
    if (c.size() == 2 && c[0] == 'B' && (c[1] == '+' || c[1] == '-')) {
        out = {'B', 0, c[1] == '+'};
        return true;
    }
    if (c == "X") {
        out = {'X', 0, false};
        return true;
    }
    return false;
}

void pause(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
}

constexpr int kAnimationSteps = 10;

// Slides the widget along its direction: in (from one size away to its place) or out.
void slide(QWidget* w, const std::string& formName, const AnimationCode& a, int ms)
{
    const QPoint home = w->pos();
    const int dist = a.towards == 'U' || a.towards == 'D' ? w->height() : w->width();
    // the direction it moves: an in-slide starts on the far side, an out-slide ends there
    const QPoint dir = a.towards == 'U' ? QPoint(0, -1) : a.towards == 'D' ? QPoint(0, 1)
                       : a.towards == 'L' ? QPoint(-1, 0) : QPoint(1, 0);
    QPointer<QWidget> guard(w);
    if (a.show)
        w->show();
    for (int k = 0; k <= kAnimationSteps; ++k) {
        if (!guard)
            return;
        // in: from -dist to 0 along dir; out: from 0 to dist along dir
        const int along = a.show ? -dist + dist * k / kAnimationSteps : dist * k / kAnimationSteps;
        const QPoint offset = dir * along;
        w->move(home + offset);
        gAnimationSteps[formName].push_back({offset.x(), offset.y()});
        pause(ms / kAnimationSteps);
    }
    if (!guard)
        return;
    w->move(home);
    if (!a.show)
        w->hide();
}



QWidget* windowOf(const std::string& form)
{
    detail::Form* f = detail::findForm(form);
    return f && !f->closing ? f->window.data() : nullptr;
}

// The widget the desktop frames: an MDI child's sub-window, else the form's window.
QWidget* frameOf(QWidget* w)
{
    if (!w)
        return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return sub;
    return w;
}

// The closing "X": a picture of the window, in its place on the desktop,
// shrinks to its middle and fades out on a timer of its own, while the
// window itself closes at once and the program goes on (nothing waits for
// it). It works on a form that is being unloaded (its event 0), whose window
// still stands. Each step is recorded as (size in percent, opacity in percent).
bool fallToMiddle(const std::string& form, int ms)
{
    detail::Form* f = detail::findForm(form);
    QWidget* w = f ? frameOf(f->window.data()) : nullptr;
    if (!w || !w->isVisible() || w->isMinimized() || w->width() <= 0 || w->height() <= 0)
        return false;
    const std::string name = f->name;
    const QRect place(w->mapToGlobal(QPoint(0, 0)), w->size());
    auto* ghost = new QLabel(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    ghost->setAttribute(Qt::WA_DeleteOnClose);
    ghost->setAttribute(Qt::WA_ShowWithoutActivating);
    ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    ghost->setScaledContents(true);
    ghost->setPixmap(w->grab());
    ghost->setGeometry(place);
    ghost->show();
    gAnimationSteps[name].push_back({100, 100});
    auto* tick = new QTimer(ghost);
    tick->setInterval(std::max(1, ms / kAnimationSteps));
    auto step = std::make_shared<int>(0);
    QObject::connect(tick, &QTimer::timeout, ghost, [ghost, tick, step, place, name] {
        const int k = ++*step;
        const int percent = 100 - 100 * k / kAnimationSteps;
        const QSize size(place.width() * percent / 100, place.height() * percent / 100);
        ghost->setGeometry(QRect(place.center() - QPoint(size.width() / 2, size.height() / 2), size));
        ghost->setWindowOpacity(percent / 100.0);
        gAnimationSteps[name].push_back({percent, percent});
        if (k >= kAnimationSteps) {
            tick->stop();
            ghost->close();
        }
    });
    tick->start();
    return true;
}

QStatusBar* statusBarOf(const std::string& form, int id)
{
    detail::Control* c = detail::findControl(form, id);
    return c && c->kind == ControlKind::StatusBar && c->widget ? static_cast<QStatusBar*>(c->widget.data()) : nullptr;
}

QList<QLabel*> panesOf(QStatusBar* bar)
{
    QList<QLabel*> out;
    for (int i = 0;; ++i) {
        auto* l = bar->findChild<QLabel*>(QStringLiteral("kitPane%1").arg(i));
        if (!l)
            break;
        out.push_back(l);
    }
    return out;
}

// Fades under way: each steps a form's window through its opacity levels on
// a timer of its own, a step a pause, and ends a pause after its last step
// (GUI thread). What waits for its end (the window of a form being unloaded)
// runs then.
struct Fade {
    QPointer<QWidget> frame;
    std::string form;        // the form's name as created
    std::deque<int> levels;  // the steps still to show
    QPointer<QTimer> timer;  // a child of the frame
    std::function<void()> then;
};
std::vector<Fade> gFades;

Fade* fadeOf(QWidget* frame)
{
    // fades whose window has gone are forgotten first
    gFades.erase(std::remove_if(gFades.begin(), gFades.end(), [](const Fade& f) { return !f.frame; }), gFades.end());
    for (Fade& f : gFades)
        if (frame && f.frame == frame)
            return &f;
    return nullptr;
}

void showFadeLevel(QWidget* frame, const std::string& form, int level)
{
    frame->setWindowOpacity(std::clamp(level, 0, 100) / 100.0);
    gFadeSteps[form].push_back(level);
}

// Takes the window's fade off the list and stops its timer; its end is
// returned, to run or drop.
std::function<void()> takeFade(QWidget* frame)
{
    Fade* fade = fadeOf(frame);
    if (!fade)
        return {};
    std::function<void()> then = std::move(fade->then);
    if (fade->timer) {
        fade->timer->stop();
        fade->timer->deleteLater();
    }
    gFades.erase(gFades.begin() + (fade - gFades.data()));
    return then;
}

// The fade ends: the steps it had left are shown at once, then what waited
// for its end runs.
void endFade(QWidget* frame)
{
    if (Fade* fade = fadeOf(frame))
        for (int level : fade->levels)
            showFadeLevel(frame, fade->form, level);
    if (std::function<void()> then = takeFade(frame))
        then();
}

} // namespace

namespace detail {

bool afterFade(QWidget* window, std::function<void()> then)
{
    Fade* fade = fadeOf(frameOf(window));
    if (!fade)
        return false;
    fade->then = std::move(then);
    return true;
}

void finishFade(QWidget* window)
{
    endFade(frameOf(window));
}

void stopFade(QWidget* window)
{
    takeFade(frameOf(window));
}

int fadesUnderway()
{
    fadeOf(nullptr);
    return static_cast<int>(gFades.size());
}

} // namespace detail

std::string styleLetters(const std::string& properties)
{
    std::string out;
    int depth = 0;
    for (char c : properties) {
        if (c == '{')
            ++depth;
        else if (c == '}')
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            out += c;
    }
    return out;
}

bool formHasCaption(const std::string& form)
{
    return detail::readOnGui<bool>([&] {
        detail::Form* f = detail::findForm(form);
        if (!f || f->closing || !f->window)
            return false;
        if (qobject_cast<QMdiSubWindow*>(f->window->parentWidget()))
            return !(qobject_cast<QMdiSubWindow*>(f->window->parentWidget())->windowFlags() & Qt::FramelessWindowHint);
        return f->window->isWindow() && !(f->window->windowFlags() & Qt::FramelessWindowHint);
    });
}

void formSetIcon(const std::string& form, const std::string& picture)
{
    std::optional<QImage> img = picture.empty() ? std::optional<QImage>(QImage()) : detail::pictureImage(picture);
    if (!img)
        return;
    QImage copy = *img;
    detail::onGui([=] {
        if (QWidget* w = windowOf(form)) {
            const QIcon icon = copy.isNull() ? QIcon() : QIcon(QPixmap::fromImage(copy));
            w->setWindowIcon(icon);
            if (QWidget* frame = frameOf(w); frame != w)
                frame->setWindowIcon(icon);
        }
    });
}

bool formHasIcon(const std::string& form)
{
    return detail::readOnGui<bool>([&] {
        QWidget* w = windowOf(form);
        // a window without an icon of its own shows the application's
        return w && w->testAttribute(Qt::WA_SetWindowIcon) && !w->windowIcon().isNull();
    });
}

void formSetOpacity(const std::string& form, int percent)
{
    detail::onGui([=] {
        if (QWidget* w = frameOf(windowOf(form)))
            w->setWindowOpacity(std::clamp(percent, 0, 100) / 100.0);
    });
}

int formOpacity(const std::string& form)
{
    return detail::readOnGui<int>([&] {
        QWidget* w = frameOf(windowOf(form));
        return w ? static_cast<int>(w->windowOpacity() * 100 + 0.5) : 0;
    });
}

bool formClosing(const std::string& form)
{
    return detail::readOnGui<bool>([&] {
        detail::Form* f = detail::findForm(form);
        return f && f->closing && f->window;
    });
}

void formFade(const std::string& form, int from, int to, int step, int pauseMs)
{
    detail::onGui([=] {
        detail::Form* f = detail::findForm(form);
        QWidget* w = f ? frameOf(f->window.data()) : nullptr;
        if (!w)
            return;
        // a fade under way on the window gives way to this one
        takeFade(w);
        const int by = std::max(1, std::abs(step)) * (to >= from ? 1 : -1);
        std::deque<int> levels;
        for (int level = from;; level += by) {
            const bool last = (by > 0 && level >= to) || (by < 0 && level <= to);
            levels.push_back(last ? to : level);
            if (last)
                break;
        }
        const std::string name = f->name;
        if (pauseMs <= 0) {
            // without pauses every step is shown at once
            for (int level : levels)
                showFadeLevel(w, name, level);
            return;
        }
        showFadeLevel(w, name, levels.front());
        levels.pop_front();
        // the next steps follow on a timer, one a pause; the fade ends a
        // pause after its last step
        auto* timer = new QTimer(w);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(pauseMs);
        QPointer<QWidget> frame(w);
        QObject::connect(timer, &QTimer::timeout, timer, [frame] {
            Fade* fade = fadeOf(frame);
            if (!fade)
                return;
            if (fade->levels.empty()) {
                endFade(frame);
                return;
            }
            showFadeLevel(frame, fade->form, fade->levels.front());
            fade->levels.pop_front();
        });
        gFades.push_back(Fade{frame, name, std::move(levels), timer, {}});
        timer->start();
    });
}

void formSetRegion(const std::string& form, Shape shape, int radius)
{
    detail::onGui([=] {
        QWidget* w = frameOf(windowOf(form));
        if (!w)
            return;
        if (shape == Shape::Rectangle) {
            w->clearMask();
            gRegions.erase(w);
            return;
        }
        QPainterPath path;
        const QRectF r(0, 0, w->width(), w->height());
        if (shape == Shape::Ellipse)
            path.addEllipse(r);
        else
            path.addRoundedRect(r, radius, radius);
        const QRegion region(path.toFillPolygon().toPolygon());
        gRegions[w] = region;
        w->setMask(region);
    });
}

bool formRegionContains(const std::string& form, int x, int y)
{
    return detail::readOnGui<bool>([&] {
        QWidget* w = frameOf(windowOf(form));
        if (!w || x < 0 || y < 0 || x >= w->width() || y >= w->height())
            return false;
        const QRegion mask = w->mask();
        return mask.isEmpty() || mask.contains(QPoint(x, y));
    });
}

void statusBarPanes(const std::string& form, int id, const std::vector<int>& rightEdges)
{
    detail::onGui([=] {
        QStatusBar* bar = statusBarOf(form, id);
        if (!bar)
            return;
        const QString first = panesOf(bar).isEmpty() ? bar->currentMessage() : panesOf(bar).front()->text();
        for (QLabel* l : panesOf(bar)) {
            bar->removeWidget(l);
            delete l;
        }
        bar->clearMessage();
        int left = 0;
        for (size_t i = 0; i < rightEdges.size(); ++i) {
            auto* l = new QLabel(bar);
            l->setObjectName(QStringLiteral("kitPane%1").arg(i));
            l->setFrameShape(QFrame::StyledPanel);
            l->setFrameShadow(QFrame::Sunken);
            const bool toEnd = rightEdges[i] < 0;
            if (!toEnd) {
                l->setFixedWidth(std::max(1, rightEdges[i] - left));
                left = rightEdges[i];
            }
            bar->addWidget(l, toEnd ? 1 : 0);
            if (i == 0)
                l->setText(first);
            l->show();
        }
        if (rightEdges.empty())
            bar->showMessage(first);
    });
}

int statusBarPaneCount(const std::string& form, int id)
{
    return detail::readOnGui<int>([&] {
        QStatusBar* bar = statusBarOf(form, id);
        if (!bar)
            return 0;
        const int n = static_cast<int>(panesOf(bar).size());
        return n == 0 ? 1 : n;
    });
}

void statusBarSetText(const std::string& form, int id, int pane, const std::string& text)
{
    detail::onGui([=] {
        QStatusBar* bar = statusBarOf(form, id);
        if (!bar)
            return;
        const QList<QLabel*> panes = panesOf(bar);
        if (panes.isEmpty()) {
            if (pane == 0)
                bar->showMessage(detail::toQt(text));
        } else if (pane >= 0 && pane < panes.size()) {
            panes[pane]->setText(detail::toQt(text));
        }
    });
}

std::string statusBarText(const std::string& form, int id, int pane)
{
    return detail::readOnGui<std::string>([&] {
        QStatusBar* bar = statusBarOf(form, id);
        if (!bar)
            return std::string();
        const QList<QLabel*> panes = panesOf(bar);
        if (panes.isEmpty())
            return pane == 0 ? detail::fromQt(bar->currentMessage()) : std::string();
        return pane >= 0 && pane < panes.size() ? detail::fromQt(panes[pane]->text()) : std::string();
    });
}

bool controlAnimate(const std::string& form, int id, const std::string& code, int ms)
{
    AnimationCode a;
    if (!parseAnimation(code, a) || a.kind != 'S')
        return false;
    return detail::readOnGui<bool>([&] {
        detail::Form* f = detail::findForm(form);
        detail::Control* c = f ? detail::findControl(*f, id) : nullptr;
        if (!c || !c->widget)
            return false;
        const std::string name = f->name;
        slide(c->widget, name, a, ms);
        if ((f = detail::findForm(name)) != nullptr)
            if (detail::Control* again = detail::findControl(*f, id))
                again->wantVisible = a.show;
        return true;
    });
}

bool formAnimate(const std::string& form, const std::string& code, int ms)
{
    AnimationCode a;
    if (!parseAnimation(code, a))
        return false;
    if (a.kind == 'X')
        return detail::readOnGui<bool>([&] { return fallToMiddle(form, ms); });
    return detail::readOnGui<bool>([&] {
        QWidget* w = frameOf(windowOf(form));
        if (!w)
            return false;
        const std::string name = detail::findForm(form)->name;
        if (a.kind == 'S') {
            slide(w, name, a, ms);
            return true;
        }
        QPointer<QWidget> guard(w);
        if (a.show)
            w->show();
        for (int k = 0; k <= kAnimationSteps && guard; ++k) {
            const int level = a.show ? 100 * k / kAnimationSteps : 100 - 100 * k / kAnimationSteps;
            w->setWindowOpacity(level / 100.0);
            gAnimationSteps[name].push_back({level, 0});
            pause(ms / kAnimationSteps);
        }
        if (guard && !a.show) {
            w->hide();
            w->setWindowOpacity(1.0);
        }
        return true;
    });
}

namespace test {

bool formIconShows(const std::string& form, const std::string& picture)
{
    const std::optional<QImage> want = detail::pictureImage(picture);
    if (!want || want->isNull())
        return false;
    const QImage wanted = want->convertToFormat(QImage::Format_ARGB32);
    return detail::readOnGui<bool>([&] {
        QWidget* w = windowOf(form);
        if (!w || !w->testAttribute(Qt::WA_SetWindowIcon) || w->windowIcon().isNull())
            return false;
        const QImage shown = w->windowIcon().pixmap(wanted.size()).toImage().convertToFormat(QImage::Format_ARGB32);
        return shown == wanted;
    });
}

std::vector<std::pair<int, int>> takeAnimationSteps(const std::string& form)
{
    return detail::readOnGui<std::vector<std::pair<int, int>>>([&] {
        std::vector<std::pair<int, int>> out;
        for (auto it = gAnimationSteps.begin(); it != gAnimationSteps.end(); ++it)
            if (detail::sameName(it->first, form)) {
                out.swap(it->second);
                gAnimationSteps.erase(it);
                break;
            }
        return out;
    });
}

std::vector<int> takeFadeSteps(const std::string& form)
{
    return detail::readOnGui<std::vector<int>>([&] {
        std::vector<int> out;
        for (auto it = gFadeSteps.begin(); it != gFadeSteps.end(); ++it)
            if (detail::sameName(it->first, form)) {
                out.swap(it->second);
                gFadeSteps.erase(it);
                break;
            }
        return out;
    });
}

bool renderFramedPng(const std::string& form, const std::string& path)
{
    detail::checkGuiThread("renderFramedPng");
    QWidget* w = windowOf(form);
    if (!w)
        return false;
    const QImage client = w->grab().toImage();
    if (client.isNull())
        return false;
    const bool caption = formHasCaption(form);
    QStyle* style = w->style();
    const int bar = caption ? std::max(22, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w)) : 0;
    QImage out(client.width(), client.height() + bar, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    if (caption) {
        QStyleOptionTitleBar opt;
        opt.initFrom(w);
        opt.rect = QRect(0, 0, client.width(), bar);
        opt.text = w->windowTitle();
        opt.icon = w->windowIcon();
        opt.titleBarState = Qt::WindowActive;
        opt.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
        opt.subControls = QStyle::SC_All;
        opt.state |= QStyle::State_Active;
        style->drawComplexControl(QStyle::CC_TitleBar, &opt, &p, w);
    }
    p.drawImage(0, bar, client);
    // a shaped window shows nothing outside its shape
    auto shaped = gRegions.find(frameOf(w));
    if (shaped != gRegions.end()) {
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QPainterPath clip;
        clip.addRegion(shaped->second.translated(0, bar));
        clip.addRect(0, 0, out.width(), bar);
        QImage keep(out.size(), QImage::Format_ARGB32_Premultiplied);
        keep.fill(Qt::transparent);
        {
            QPainter k(&keep);
            k.fillPath(clip, Qt::black);
        }
        p.drawImage(0, 0, keep);
    }
    p.end();
    return out.save(QString::fromLocal8Bit(path.c_str()), "PNG");
}

} // namespace test
} // namespace kit
