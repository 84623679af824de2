// Canvases with their buffers and sprites, picture controls, owner-drawn
// buttons and the owner-draw exchange.
#include "kit/canvas.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QPolygonF>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

#include "kit/detail/core.h"
#include "kit/detail/surface.h"
#include "kit/detail/widgets.h"
#include "kit/pictures.h"
#include "kit/testdriver.h"

namespace kit {
namespace detail {

// The pages of a new image that the system has not yet handed to the process
// are asked for all at once before the image is first written: written page
// by page, each page's first write stops the thread while the system hands it
// over (about 20 microseconds a page on a virtual machine; a canvas of a
// window's side is a few hundred pages). Pages the process already has, as
// those of images freed before, are left as they are. Where the system cannot
// do this, the pages come at their first write as before.
void populatePages(QImage& img)
{
#ifdef MADV_POPULATE_WRITE
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0 || img.sizeInBytes() < 16 * pageSize)
        return;
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const auto begin = reinterpret_cast<std::uintptr_t>(img.bits());
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = (begin + static_cast<std::uintptr_t>(img.sizeInBytes())) & ~(page - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#else
    (void)img;
#endif
}

namespace {

// A 96 dots-an-inch picture of the colour.
QImage screenImage(int w, int h, const QColor& fill)
{
    w = std::max(1, w);
    h = std::max(1, h);
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    populatePages(img);
    img.fill(fill);
    return img;
}

struct Sprite {
    QImage image;
    QPoint at;
    bool shown = true;
    int blend = 100; // percent
};

// A canvas's scroll bar, painted plainly so that each part stands out from
// what it lies on: a dark thumb on a light track (7:1), the arrow buttons
// dark with light arrows (10:1); the style's own places, pointer and keys.
class CanvasScrollBar : public QScrollBar {
public:
    explicit CanvasScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        QPainter p(this);
        const QColor track(230, 230, 230), dark(74, 74, 74), arrow(240, 240, 240);
        p.fillRect(rect(), track);
        const QRect up = style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSubLine, this);
        const QRect down = style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, this);
        const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
        if (isEnabled() && maximum() > minimum())
            p.fillRect(thumb.adjusted(2, 1, -2, -1), dark);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (const QRect& r : {up, down}) {
            if (r.isEmpty())
                continue;
            p.fillRect(r, dark);
            const QPointF c = QRectF(r).center();
            const double half = std::max(2.0, r.width() / 4.0), rise = r == up ? -half / 2 : half / 2;
            const QPointF tip(c.x(), c.y() + rise), left(c.x() - half, c.y() - rise), right(c.x() + half, c.y() - rise);
            p.setPen(Qt::NoPen);
            p.setBrush(arrow);
            p.drawPolygon(QPolygonF({tip, left, right}));
        }
    }
};

// A canvas: the front buffer is what the screen shows; with double buffering
// the program draws on the back buffer until it flips. Until something is
// drawn on it, the front buffer is only a colour over the whole canvas: it
// takes no memory and is painted as a fill. A picture that covers the canvas
// exactly and hides everything under it becomes the front buffer as it is,
// sharing its pixels until the next drawing.
class CanvasWidget : public QWidget {
public:
    CanvasWidget(std::string form, int id, QWidget* parent) : QWidget(parent), form_(std::move(form)), id_(id)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QColor background() const { return palette().color(QPalette::Window); }

    // The drawing area: the whole canvas less the scroll bar when it is shown.
    QSize clientSize() const
    {
        const int bar = barOn_ && bar_ ? bar_->width() : 0;
        return QSize(std::max(0, width() - bar), height());
    }

    QScrollBar* bar() const { return barOn_ ? bar_ : nullptr; }

    void showBar(bool on)
    {
        if (on && !bar_) {
            bar_ = new CanvasScrollBar(this);
            bar_->setFixedWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
            bar_->setTracking(true);

            QObject::connect(bar_, &QAbstractSlider::actionTriggered, this, [this](int action) { barAction(action); });
            QObject::connect(bar_, &QAbstractSlider::sliderReleased, this, [this] {
                sendScroll(ScrollThumbPosition);
                sendScroll(ScrollEnd);
            });
        }
        barOn_ = on;
        if (bar_) {
            placeBar();
            bar_->setVisible(on);
        }
        // a canvas that scrolls takes the keyboard (a click, Tab) and scrolls by
        // it; one that does not is left out of the focus chain again
        if (on)
            setFocusPolicy(Qt::StrongFocus);
        else if (!hasFocus())
            setFocusPolicy(Qt::NoFocus);
        ensureSize();
        update();
    }

    void ensureSize()
    {
        const QSize client = clientSize();
        QSize s(std::max(1, client.width()), std::max(1, client.height()));
        if (plain_) {
            // a plain buffer grows plain while the background stays its colour
            if (plainSize_ == s)
                return;
            if (plainSize_.isEmpty() || plainColour_ == background()) {
                if (plainSize_.isEmpty())
                    plainColour_ = background();
                plainSize_ = s;
                return;
            }
            materialise();
        }
        for (QImage* img : {&front_, &back_}) {
            if (img->isNull() || img->size() == s)
                continue;
            QImage grown = screenImage(s.width(), s.height(), background());
            {
                QPainter p(&grown);
                p.drawImage(0, 0, *img);
            }
            // the painter has ended: the image is handed over, not copied
            *img = std::move(grown);
            if (img == &front_)
                frontIsPicture_ = false;
        }
    }

    QImage& target()
    {
        ensureSize();
        drawnAt_ = clientSize();
        if (doubleBuffer_)
            return back_;
        materialise();
        frontIsPicture_ = false; // drawn into: the canvas's own from now on
        return front_;
    }

    // True when the canvas shows a drawing made while it was larger (wider
    // or taller) than it is now: a resize cut it and nothing drew it again.
    bool cutByResize(QSize& drawnAt) const
    {
        drawnAt = drawnAt_;
        const QSize now = clientSize();
        return !plain_ && drawnAt_.isValid() && (drawnAt_.width() > now.width() || drawnAt_.height() > now.height());
    }

    void clear()
    {
        ensureSize();
        if (doubleBuffer_) {
            back_.fill(background());
            return;
        }
        const bool pictureLetGo = frontIsPicture_;
        keepSpare(std::move(front_));
        front_ = QImage();
        frontIsPicture_ = false;
        plain_ = true;
        drawnAt_ = QSize();
        plainColour_ = background();
        update();
        if (pictureLetGo)
            trimLoadedPictures();
    }

    // The picture as the whole front buffer; false (nothing done) when it
    // does not cover the canvas exactly, lets anything under it show through,
    // or the program draws on the back buffer. A picture known to be opaque
    // is not looked through pixel by pixel.
    bool showPicture(const QImage& picture, bool opaque)
    {
        const QSize client = clientSize();
        if (doubleBuffer_ || picture.size() != QSize(std::max(1, client.width()), std::max(1, client.height()))) {
            ensureSize();
            return false;
        }
        if (picture.format() != QImage::Format_RGB32 && !opaque) {
            if (picture.format() != QImage::Format_ARGB32_Premultiplied) {
                ensureSize();
                return false;
            }
            // every pixel opaque: the lines' pixels taken together, a line at a time
            const int width = picture.width();
            const int height = picture.height();
            for (int y = 0; y < height; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
                QRgb all = ~QRgb{0};
                for (int x = 0; x < width; ++x)
                    all &= line[x];
                if (qAlpha(all) != 255) {
                    ensureSize();
                    return false;
                }
            }
        }
        // the front buffer is replaced whole: it is not grown to the new size first
        const bool pictureLetGo = frontIsPicture_;
        keepSpare(std::move(front_));
        front_ = picture;
        frontIsPicture_ = true;
        plain_ = false;
        drawnAt_ = picture.size();
        ensureSize();
        update();
        // the picture shown before may now be held by the recent loads alone
        if (pictureLetGo)
            trimLoadedPictures();
        return true;
    }

    void setDoubleBuffer(bool on)
    {
        ensureSize();
        doubleBuffer_ = on;
        if (on && back_.isNull())
            back_ = frontImage();
    }

    void flip()
    {
        if (!doubleBuffer_)
            return;
        // the front buffer takes the back one's pixels in its own memory
        // when it has its size and layout
        if (!plain_ && front_.isDetached() && front_.size() == back_.size() && front_.format() == back_.format() &&
            front_.bytesPerLine() == back_.bytesPerLine())
            std::memcpy(front_.bits(), back_.constBits(), static_cast<size_t>(back_.sizeInBytes()));
        else
            front_ = back_.copy();
        frontIsPicture_ = false;
        plain_ = false;
        update();
    }

    // What the screen shows: the front buffer with the sprites over it (the
    // front buffer's own pixels, not a copy, when no sprite is shown).
    QImage composed()
    {
        ensureSize();
        QImage out = frontImage();
        if (!spriteShown())
            return out;
        QPainter p(&out);
        for (auto& [n, s] : sprites)
            if (s.shown) {
                p.setOpacity(s.blend / 100.0);
                p.drawImage(s.at, s.image);
            }
        return out;
    }

    // One pixel of what the screen shows, as composed() has it, without
    // making the whole picture when no sprite is shown over it (a test reads
    // a canvas pixel by pixel); false outside the canvas.
    bool shownPixel(int x, int y, QColor& colour)
    {
        ensureSize();
        if (spriteShown()) {
            const QImage shown = composed();
            if (!shown.valid(x, y))
                return false;
            colour = shown.pixelColor(x, y);
            return true;
        }
        if (plain_) {
            const QSize size(std::max(1, plainSize_.width()), std::max(1, plainSize_.height()));
            if (x < 0 || y < 0 || x >= size.width() || y >= size.height())
                return false;
            colour = screenImage(1, 1, plainColour_).pixelColor(0, 0);
            return true;
        }
        if (!front_.valid(x, y))
            return false;
        colour = front_.copy(x, y, 1, 1).convertToFormat(QImage::Format_ARGB32_Premultiplied).pixelColor(0, 0);
        return true;
    }

    bool spriteShown() const
    {
        for (const auto& [n, s] : sprites)
            if (s.shown)
                return true;
        return false;
    }

    std::map<int, Sprite> sprites;
    bool doubleBuffer_ = false;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        ensureSize();
        if (plain_)
            p.fillRect(e->rect(), plainColour_);
        else
            p.drawImage(0, 0, front_);
        for (auto& [n, s] : sprites)
            if (s.shown) {
                p.setOpacity(s.blend / 100.0);
                p.drawImage(s.at, s.image);
            }
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        placeBar();
        ensureSize();
    }
    // The keys of a scroll bar move the canvas's own: the arrows a line, the
    // page keys a page, Home and End to the top and the bottom, each reaching
    // the program as the bar's move.
    void keyPressEvent(QKeyEvent* e) override
    {
        QScrollBar* scroll = bar();
        QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
        if (scroll && scroll->isEnabled() && e->modifiers() == Qt::NoModifier) {
            switch (e->key()) {
            case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; break;
            case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; break;
            case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
            case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
            case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; break;
            case Qt::Key_End: action = QAbstractSlider::SliderToMaximum; break;
            default: break;
            }
        }
        if (action == QAbstractSlider::SliderNoAction) {
            QWidget::keyPressEvent(e);
            return;
        }
        scroll->triggerAction(action);
        e->accept();
    }

private:
    void placeBar()
    {
        if (bar_)
            bar_->setGeometry(width() - bar_->width(), 0, bar_->width(), height());
    }
    void sendScroll(int action) { deliver(form_, id_, EvCanvasScroll, action); }
    void barAction(int action)
    {
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: sendScroll(ScrollLineUp); break;
        case QAbstractSlider::SliderSingleStepAdd: sendScroll(ScrollLineDown); break;
        case QAbstractSlider::SliderPageStepSub: sendScroll(ScrollPageUp); break;
        case QAbstractSlider::SliderPageStepAdd: sendScroll(ScrollPageDown); break;
        case QAbstractSlider::SliderToMinimum: sendScroll(ScrollTop); break;
        case QAbstractSlider::SliderToMaximum: sendScroll(ScrollBottom); break;
        case QAbstractSlider::SliderMove: sendScroll(ScrollThumbTrack); break;
        default: break;
        }
    }

    std::string form_;
    int id_ = 0;
    QScrollBar* bar_ = nullptr;
    bool barOn_ = false;

    // A copy of the front buffer as an image of its own, in the canvas's format.
    QImage frontImage() const
    {
        if (plain_)
            return screenImage(plainSize_.width(), plainSize_.height(), plainColour_);
        return front_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // The plain front buffer becomes an image of its colour: the spare one
    // when it has the size.
    void materialise()
    {
        if (!plain_)
            return;
        const QSize size(std::max(1, plainSize_.width()), std::max(1, plainSize_.height()));
        if (spare_.size() == size) {
            front_ = std::move(spare_);
            front_.fill(plainColour_);
        } else {
            front_ = screenImage(size.width(), size.height(), plainColour_);
        }
        spare_ = QImage();
        plain_ = false;
    }
    // A front buffer the canvas lets go (cleared, or replaced by a picture)
    // is kept, when it is the canvas's own, for the next drawing of the same
    // size: a canvas drawn anew does not take and fill fresh memory. A
    // picture that was shown as it is is not the canvas's own: a canvas that
    // shows one picture after another (the launcher's banners) would keep
    // the one before the last for a drawing that never comes.
    void keepSpare(QImage&& image)
    {
        if (!frontIsPicture_ && !image.isNull() && image.isDetached() &&
            image.format() == QImage::Format_ARGB32_Premultiplied)
            spare_ = std::move(image);
    }

    QImage front_, back_;
    QImage spare_; // a buffer let go, for the next drawing
    bool frontIsPicture_ = false; // the front buffer is a picture shown as it is
    bool plain_ = true;
    QSize plainSize_; // empty until the canvas is first sized
    QColor plainColour_;
    QSize drawnAt_; // the canvas's size at its last drawing (invalid: none since cleared)
};

// Shows a picture scaled to the control.
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(QWidget* parent) : QWidget(parent) {}
    QImage image;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (image.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), image);
    }
};

const OwnerDrawItem* gOwnerDraw = nullptr;  // GUI thread only: the item being drawn
const OwnerMeasure* gMeasure = nullptr;
int gMeasureAnswer = -1;
// The measure being asked whose proposed height is worked out when needed,
// and the routine that works it out (null once it has, or for none).
OwnerMeasure* gMeasureToFill = nullptr;
const std::function<int()>* gProposedHeight = nullptr;

void fillProposedHeight()
{
    if (gMeasureToFill && gProposedHeight) {
        const std::function<int()>* work = gProposedHeight;
        gProposedHeight = nullptr;
        gMeasureToFill->height = (*work)();
    }
}

// Buttons: the kit's push buttons; owner-drawn ones ask the program to paint
// them, picture buttons show their picture.
class KitButton : public QPushButton {
public:
    KitButton(std::string form, int id, const QString& text, QWidget* parent)
        : QPushButton(text, parent), form_(std::move(form)), id_(id)
    {
        setAttribute(Qt::WA_Hover);
    }
    QImage picture;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        Control* c = findControl(form_, id_);
        if (c && c->ownerDrawn) {
            QImage img = screenImage(width(), height(), palette().color(QPalette::Button));
            {
                QPainter p(&img);
                p.setRenderHint(QPainter::TextAntialiasing);
                PainterSurface surface(p, width(), height(), &img);
                OwnerDrawItem item;
                item.surface = &surface;
                item.item = 0;
                item.width = width();
                item.height = height();
                item.selected = isDown();
                item.disabled = !isEnabled();
                item.grayed = !isEnabled();
                item.checked = isChecked();
                item.focus = hasFocus();
                item.isDefault = isDefault();
                item.hot = underMouse();
                deliverOwnerDraw(form_, id_, item);
            }
            QPainter(this).drawImage(0, 0, img);
            return;
        }
        if (!picture.isNull()) {
            QPainter p(this);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), picture);
            if (!text().isEmpty()) {
                p.setPen(palette().color(QPalette::ButtonText));
                p.drawText(rect(), Qt::AlignCenter, text());
            }
            return;
        }
        QPushButton::paintEvent(e);
    }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave)
            update();
        return QPushButton::event(e);
    }

private:
    std::string form_;
    int id_;
};

CanvasWidget* canvasOf(const std::string& form, int id)
{
    Control* c = findControl(form, id);
    return c && c->kind == ControlKind::Canvas && c->widget ? static_cast<CanvasWidget*>(c->widget.data()) : nullptr;
}

} // namespace

QWidget* makeCanvas(Form& form, Control& control)
{
    auto* w = new CanvasWidget(form.name, control.id, form.window);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
    return w;
}

QWidget* makePicture(Form& form, Control&)
{
    return new PictureWidget(form.window);
}

QPushButton* makeButton(Form& form, Control& control, const std::string& text)
{
    auto* w = new KitButton(form.name, control.id, toQt(text), form.window);
    if (control.kind == ControlKind::PictureButton)
        w->setFlat(true);
    return w;
}

void deliverOwnerDraw(const std::string& form, int id, const OwnerDrawItem& item)
{
    const OwnerDrawItem* saved = gOwnerDraw;
    gOwnerDraw = &item;
    DrawingFor scope(form, id);
    deliver(form, id, EvOwnerDraw, item.item, 0);
    gOwnerDraw = saved;
}

int deliverEraseBackground(const std::string& form, int id, const OwnerDrawItem& item)
{
    const OwnerDrawItem* saved = gOwnerDraw;
    gOwnerDraw = &item;
    DrawingFor scope(form, id);
    const int cancel = deliver(form, id, EvEraseBackground, 0, 0);
    gOwnerDraw = saved;
    return cancel;
}

namespace {
int deliverMeasureWith(const std::string& form, int id, OwnerMeasure& measure,
                       const std::function<int()>* proposedHeight)
{
    const OwnerMeasure* saved = gMeasure;
    int savedAnswer = gMeasureAnswer;
    OwnerMeasure* savedFill = gMeasureToFill;
    const std::function<int()>* savedProposed = gProposedHeight;
    gMeasure = &measure;
    gMeasureAnswer = -1;
    gMeasureToFill = &measure;
    gProposedHeight = proposedHeight;
    deliver(form, id, EvMeasureItem, measure.item, 0);
    if (gMeasureAnswer <= 0)
        fillProposedHeight(); // no height of the program's: the proposed one
    int answer = gMeasureAnswer > 0 ? gMeasureAnswer : measure.height;
    gMeasure = saved;
    gMeasureAnswer = savedAnswer;
    gMeasureToFill = savedFill;
    gProposedHeight = savedProposed;
    return answer;
}
} // namespace

int deliverMeasure(const std::string& form, int id, const OwnerMeasure& measure)
{
    OwnerMeasure asked = measure;
    return deliverMeasureWith(form, id, asked, nullptr);
}

int deliverMeasure(const std::string& form, int id, OwnerMeasure& measure,
                   const std::function<int()>& proposedHeight)
{
    return deliverMeasureWith(form, id, measure, &proposedHeight);
}

bool canvasScrolls(QWidget* canvas)
{
    auto* w = dynamic_cast<CanvasWidget*>(canvas);
    return w && w->bar() && w->bar()->isVisible();
}

bool canvasCutByResize(QWidget* canvas, QSize& drawnAt)
{
    auto* w = dynamic_cast<CanvasWidget*>(canvas);
    return w && w->cutByResize(drawnAt);
}

} // namespace detail

using namespace detail;

void canvasDraw(const std::string& form, int id, const std::function<void(Surface&)>& draw, const std::string&)
{
    onGui([=] {
        CanvasWidget* w = canvasOf(form, id);
        if (!w)
            return;
        QImage& img = w->target();
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::TextAntialiasing);
            PainterSurface surface(p, img.width(), img.height(), &img);
            DrawingFor scope(form, id);
            draw(surface);
        }
        if (!w->doubleBuffer_)
            w->update();
    });
}

bool canvasShowPicture(const std::string& form, int id, const std::string& picture)
{
    return readOnGui<bool>([&] {
        CanvasWidget* w = canvasOf(form, id);
        if (!w)
            return false;
        bool opaque = false;
        std::optional<QImage> img = pictureImage(picture, &opaque);
        return img && w->showPicture(*img, opaque);
    });
}

void canvasClear(const std::string& form, int id)
{
    onGui([=] {
        if (CanvasWidget* w = canvasOf(form, id)) {
            w->clear();
            forgetElided(form, id);
        }
    });
}

bool canvasSize(const std::string& form, int id, int& width, int& height)
{
    QSize s = readOnGui<QSize>([&] {
        CanvasWidget* w = canvasOf(form, id);
        return w ? w->clientSize() : QSize(0, 0);
    });
    width = s.width();
    height = s.height();
    return width > 0 && height > 0;
}

void canvasDoubleBuffer(const std::string& form, int id, bool on)
{
    onGui([=] {
        if (CanvasWidget* w = canvasOf(form, id))
            w->setDoubleBuffer(on);
    });
}

void canvasFlip(const std::string& form, int id)
{
    onGui([=] {
        if (CanvasWidget* w = canvasOf(form, id))
            w->flip();
    });
}

Colour canvasPixel(const std::string& form, int id, int x, int y)
{
    return readOnGui<Colour>([&]() -> Colour {
        CanvasWidget* w = canvasOf(form, id);
        if (!w)
            return 0;
        QColor colour;
        return w->shownPixel(x, y, colour) ? fromQColour(colour) : 0;
    });
}

void canvasScrollBar(const std::string& form, int id, bool on)
{
    onGui([=] {
        if (CanvasWidget* w = canvasOf(form, id))
            w->showBar(on);
    });
}

bool canvasHasScrollBar(const std::string& form, int id)
{
    return readOnGui<bool>([&] {
        CanvasWidget* w = canvasOf(form, id);
        return w && w->bar();
    });
}

void canvasSetScroll(const std::string& form, int id, const ScrollState& state)
{
    onGui([=] {
        CanvasWidget* w = canvasOf(form, id);
        QScrollBar* bar = w ? w->bar() : nullptr;
        if (!bar)
            return;
        // the bar's range is that of the thumb's top: the last page starts at maximum - page + 1
        const QSignalBlocker quiet(bar);
        bar->setPageStep(std::max(1, state.page));
        bar->setSingleStep(std::max(1, state.page / 10));
        bar->setRange(state.minimum, std::max(state.minimum, state.maximum - std::max(1, state.page) + 1));
        bar->setValue(state.position);
    });
}

ScrollState canvasScroll(const std::string& form, int id)
{
    return readOnGui<ScrollState>([&] {
        ScrollState out;
        CanvasWidget* w = canvasOf(form, id);
        if (QScrollBar* bar = w ? w->bar() : nullptr) {
            out.minimum = bar->minimum();
            out.page = bar->pageStep();
            out.maximum = bar->maximum() + out.page - 1;
            out.position = bar->value();
        }
        return out;
    });
}

int canvasScrollTrack(const std::string& form, int id)
{
    return readOnGui<int>([&] {
        CanvasWidget* w = canvasOf(form, id);
        QScrollBar* bar = w ? w->bar() : nullptr;
        return bar ? bar->sliderPosition() : 0;
    });
}

namespace test {

bool scrollBarAction(const std::string& form, int control, ScrollAction action)
{
    CanvasWidget* w = canvasOf(form, control);
    QScrollBar* bar = w ? w->bar() : nullptr;
    if (!bar || !bar->isEnabled())
        return false;
    static const std::map<int, QAbstractSlider::SliderAction> kActions = {
        {ScrollLineUp, QAbstractSlider::SliderSingleStepSub}, {ScrollLineDown, QAbstractSlider::SliderSingleStepAdd},
        {ScrollPageUp, QAbstractSlider::SliderPageStepSub},   {ScrollPageDown, QAbstractSlider::SliderPageStepAdd},
        {ScrollTop, QAbstractSlider::SliderToMinimum},        {ScrollBottom, QAbstractSlider::SliderToMaximum},
    };
    const auto it = kActions.find(action);
    if (it == kActions.end())
        return false;
    bar->triggerAction(it->second);
    return true;
}

bool dragScrollThumb(const std::string& form, int control, const std::vector<int>& places)
{
    CanvasWidget* w = canvasOf(form, control);
    QScrollBar* bar = w ? w->bar() : nullptr;
    if (!bar || !bar->isEnabled())
        return false;
    bar->setSliderDown(true);
    for (int place : places)
        bar->setSliderPosition(place);
    bar->setSliderDown(false);
    return true;
}

} // namespace test

namespace detail {
// What the canvas shows, for printing (GUI thread).
std::optional<QImage> canvasImage(const std::string& form, int id)
{
    CanvasWidget* w = canvasOf(form, id);
    if (!w)
        return std::nullopt;
    return w->composed();
}
} // namespace detail

bool canvasSave(const std::string& form, int id, const std::string& file)
{
    return readOnGui<bool>([&] {
        CanvasWidget* w = canvasOf(form, id);
        return w && w->composed().save(QString::fromLocal8Bit(file.c_str()), "PNG");
    });
}

void spriteCreate(const std::string& form, int id, int sprite, const std::string& picture, int x, int y,
                  long transparent)
{
    auto img = pictureImage(picture);
    if (!img)
        return;
    QImage copy = transparent >= 0 ? keyedImage(*img, transparent) : *img;
    onGui([=] {
        if (CanvasWidget* w = canvasOf(form, id)) {
            w->sprites[sprite] = Sprite{copy, QPoint(x, y), true};
            w->update();
        }
    });
}

void spriteMove(const std::string& form, int id, int sprite, int x, int y)
{
    onGui([=] {
        CanvasWidget* w = canvasOf(form, id);
        if (!w)
            return;
        auto it = w->sprites.find(sprite);
        if (it != w->sprites.end()) {
            it->second.at = QPoint(x, y);
            w->update();
        }
    });
}

void spriteShow(const std::string& form, int id, int sprite, bool on)
{
    onGui([=] {
        CanvasWidget* w = canvasOf(form, id);
        if (!w)
            return;
        auto it = w->sprites.find(sprite);
        if (it != w->sprites.end()) {
            it->second.shown = on;
            w->update();
        }
    });
}

void spriteFree(const std::string& form, int id, int sprite)
{
    onGui([=] {
        if (CanvasWidget* w = canvasOf(form, id)) {
            w->sprites.erase(sprite);
            w->update();
        }
    });
}

void spriteBlend(const std::string& form, int id, int sprite, int percent)
{
    onGui([=] {
        CanvasWidget* w = canvasOf(form, id);
        if (!w)
            return;
        auto it = w->sprites.find(sprite);
        if (it != w->sprites.end()) {
            it->second.blend = std::clamp(percent, 0, 100);
            w->update();
        }
    });
}

bool spriteExists(const std::string& form, int id, int sprite)
{
    return readOnGui<bool>([&] {
        CanvasWidget* w = canvasOf(form, id);
        return w && w->sprites.count(sprite) != 0;
    });
}

void setPicture(const std::string& form, int id, const std::string& picture)
{
    std::optional<QImage> img = picture.empty() ? std::optional<QImage>(QImage()) : pictureImage(picture);
    if (!img)
        return;
    QImage copy = *img;
    onGui([=] {
        Control* c = findControl(form, id);
        if (!c || !c->widget)
            return;
        if (c->kind == ControlKind::Picture)
            static_cast<PictureWidget*>(c->widget.data())->image = copy;
        else if (c->kind == ControlKind::PictureButton || c->kind == ControlKind::Button)
            static_cast<KitButton*>(c->widget.data())->picture = copy;
        else
            return;
        c->widget->update();
    });
}

void setOwnerDrawn(const std::string& form, int id, bool on)
{
    onGui([=] {
        Control* c = findControl(form, id);
        if (c && (c->kind == ControlKind::Button || c->kind == ControlKind::PictureButton)) {
            c->ownerDrawn = on;
            if (c->widget)
                c->widget->update();
        } else if (c) {
            Form* f = findForm(form);
            setOwnerDrawnItems(*c, f ? f->name : form, on);
        }
    });
}

const OwnerDrawItem* ownerDrawItem()
{
    return isGuiThreadNow() ? gOwnerDraw : nullptr;
}

const OwnerMeasure* ownerMeasure()
{
    if (!isGuiThreadNow())
        return nullptr;
    if (gMeasure && gMeasure == gMeasureToFill)
        fillProposedHeight(); // the program reads the proposed size: worked out now
    return gMeasure;
}

bool ownerMeasureAsked(int& item, int& width)
{
    if (!isGuiThreadNow() || !gMeasure)
        return false;
    item = gMeasure->item;
    width = gMeasure->width;
    return true;
}

void ownerMeasureAnswer(int height)
{
    if (isGuiThreadNow() && gMeasure)
        gMeasureAnswer = height;
}

int controlFont(const std::string& form, int id)
{
    return readOnGui<int>([&] {
        Control* c = findControl(form, id);
        return c ? c->font : 0;
    });
}

int controlForeground(const std::string& form, int id)
{
    return readOnGui<int>([&] {
        Control* c = findControl(form, id);
        return c ? c->foreground : -1;
    });
}

int controlBackground(const std::string& form, int id)
{
    return readOnGui<int>([&] {
        Control* c = findControl(form, id);
        return c ? c->background : -1;
    });
}

} // namespace kit
