// Owner-drawn labels, combo and list box items and tab strips: the program
// paints them on the owner-draw event (300) and gives item heights on the
// measure event (310).
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTabBar>

#include "kit/detail/core.h"
#include "kit/detail/surface.h"
#include "kit/detail/widgets.h"

namespace kit::detail {
namespace {

// Paints one item through the program into the painter's rectangle: the
// rectangle filled with the background, then the program's drawing, kept
// inside it, with the rectangle's top left as its origin. Drawn where the
// painter draws (not into a picture of the item's size first, made and
// filled at each paint, that the painter then copied). Only the first
// `shown` pixels of its width are in sight (-1: all of it).
void paintThrough(const std::string& form, int id, QPainter& onto, const QRect& r, OwnerDrawItem item,
                  const QColor& background, int shown = -1)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    item.width = r.width();
    item.height = r.height();
    const QRect inSight = shown >= 0 && shown < r.width() ? QRect(0, 0, shown, r.height()) : QRect(QPoint(), r.size());
    DrawingFor scope(form, id);
    if (drawnTextsWanted()) {
        // while the layout check notes the texts drawn: into a picture of
        // the item's own, which tells the ground under each text
        QImage img(r.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(background);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setClipRect(inSight);
            PainterSurface surface(p, r.width(), r.height(), &img);
            item.surface = &surface;
            deliverOwnerDraw(form, id, item);
        }
        onto.drawImage(r.topLeft(), img, inSight);
        return;
    }
    onto.save();
    onto.setClipRect(inSight.translated(r.topLeft()), Qt::IntersectClip);
    onto.translate(r.topLeft());
    onto.fillRect(QRect(0, 0, r.width(), r.height()), background);
    onto.setRenderHint(QPainter::TextAntialiasing);
    {
        PainterSurface surface(onto, r.width(), r.height());
        item.surface = &surface;
        deliverOwnerDraw(form, id, item);
    }
    onto.restore();
}

// A closed combo's drop-down arrow: the style's button at the right end,
// in the combo's button colours (its ink made to read on the button).
void paintComboArrow(QComboBox& combo, QPainter& p)
{
    const QRect r = comboArrowRect(combo);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const QColor ground = combo.palette().color(QPalette::Button);
    // the arrow stands out of its button as a text would
    const QColor ink = readableOn(combo.palette().color(QPalette::ButtonText), ground);
    p.fillRect(r, ground);
    QStyleOption arrow;
    arrow.initFrom(&combo);
    arrow.rect = r;
    arrow.palette.setColor(QPalette::ButtonText, ink);
    arrow.palette.setColor(QPalette::WindowText, ink);
    combo.style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, &combo);
}

// The items of owner-drawn combo and list boxes.
class OwnerItemDelegate : public QStyledItemDelegate {
public:
    OwnerItemDelegate(std::string form, int id, QObject* parent)
        : QStyledItemDelegate(parent), form_(std::move(form)), id_(id)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        paintShown(*painter, option, index, -1);
    }
    void paintShown(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index, int shown) const
    {
        OwnerDrawItem item;
        item.item = index.row();
        item.selected = option.state & QStyle::State_Selected;
        item.disabled = !(option.state & QStyle::State_Enabled);
        item.grayed = item.disabled;
        item.focus = option.state & QStyle::State_HasFocus;
        item.hot = option.state & QStyle::State_MouseOver;
        paintThrough(form_, id_, painter, option.rect, item, option.palette.color(QPalette::Base), shown);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // an item of a list box is as wide as the list shows: the program
        // draws it into that width (a text of the kit's own measure, wider,
        // would widen every item past the list's edge and cut what is drawn);
        // the height the kit's own measure proposes (its text laid out, the
        // dearest part of a list box's first showing) is worked out only if
        // the program reads it or answers none
        if (auto* list = qobject_cast<const QListWidget*>(parent())) {
            OwnerMeasure m;
            m.item = index.row();
            m.width = std::max(1, list->viewport()->width());
            const int height = deliverMeasure(form_, id_, m, [&] {
                return QStyledItemDelegate::sizeHint(option, index).height();
            });
            return QSize(m.width, std::max(1, height));
        }
        const QSize proposed = QStyledItemDelegate::sizeHint(option, index);
        OwnerMeasure m;
        m.item = index.row();
        m.width = proposed.width();
        m.height = proposed.height();
        return QSize(proposed.width(), std::max(1, deliverMeasure(form_, id_, m)));
    }

private:
    std::string form_;
    int id_;
};

// Paints the face of owner-drawn labels, closed combo boxes and tab strips.
class OwnerFacePainter : public QObject {
public:
    OwnerFacePainter(std::string form, int id, QObject* parent) : QObject(parent), form_(std::move(form)), id_(id) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        Control* c = findControl(form_, id_);
        if (!c || !c->ownerDrawn || c->widget != watched)
            return false;
        auto* w = static_cast<QWidget*>(watched);
        QPainter p(w);
        const QColor back = w->palette().color(QPalette::Window);
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            // the strip's background: the program's (event 320), else the kit's own
            QImage ground(w->size(), QImage::Format_ARGB32_Premultiplied);
            ground.fill(back);
            bool erased = false;
            if (!ground.isNull()) {
                QPainter gp(&ground);
                PainterSurface surface(gp, w->width(), w->height(), &ground);
                OwnerDrawItem whole;
                whole.surface = &surface;
                whole.width = w->width();
                whole.height = w->height();
                erased = deliverEraseBackground(form_, id_, whole) != 0;
            }
            if (erased)
                p.drawImage(0, 0, ground);
            else
                p.fillRect(w->rect(), back);
            for (int i = 0; i < tabs->count(); ++i) {
                OwnerDrawItem item;
                item.item = i;
                item.selected = i == tabs->currentIndex();
                item.disabled = !tabs->isTabEnabled(i);
                item.grayed = item.disabled;
                paintThrough(form_, id_, p, tabs->tabRect(i), item, back);
            }
            return true;
        }
        OwnerDrawItem item;
        QRect face = w->rect();
        auto* combo = qobject_cast<QComboBox*>(w);
        if (combo) {
            item.item = combo->currentIndex();
            item.focus = combo->hasFocus();
            item.face = true;
            // the program draws the chosen item left of the drop-down arrow,
            // which the kit draws: a face the program filled whole would
            // read as a fixed label, with no sign of the list under it
            face.setRight(comboArrowRect(*combo).left() - 1);
        } else {
            item.item = 0;
        }
        item.disabled = !w->isEnabled();
        item.grayed = item.disabled;
        item.hot = w->underMouse();
        paintThrough(form_, id_, p, face, item, back);
        if (combo)
            paintComboArrow(*combo, p);
        return true;
    }

private:
    std::string form_;
    int id_;
};

} // namespace

QRect comboArrowRect(const QComboBox& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect r = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box);
    // a style that gives no room: a square at the right end, the box's height
    if (r.width() <= 0 || r.height() <= 0)
        return QRect(box.width() - std::min(box.width(), box.height()), 0, std::min(box.width(), box.height()), box.height());
    return r & box.rect();
}

void drawItemsForCheck(QWidget* box)
{
    QAbstractItemView* view = nullptr;
    QListWidget* list = qobject_cast<QListWidget*>(box);
    int width = box->width();
    if (auto* combo = qobject_cast<QComboBox*>(box))
        view = comboList(*combo);
    else if (list) {
        view = list;
        width = list->viewport()->width();
    }
    auto* delegate = view ? dynamic_cast<OwnerItemDelegate*>(view->itemDelegate()) : nullptr;
    if (!view || !view->model() || !delegate || width <= 0)
        return;
    // each item drawn into a picture of its own size, which the check reads
    // the ground under its texts from
    for (int r = 0; r < std::min(view->model()->rowCount(), 400); ++r) {
        const QModelIndex index = view->model()->index(r, 0);
        QStyleOptionViewItem option;
        option.initFrom(view);
        // the chosen item in its own colours, as the owner sees it
        if (view->selectionModel() && view->selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        int height = delegate->sizeHint(option, index).height();
        // a list box's item as the list lays it out, of which the list shows
        // what its rows' area holds, from the item's left as it opens, and no
        // lower than where the next item stands (laid out before the measure
        // changed, the next item is painted over the rest)
        const QRect laid = list ? list->visualRect(index) : QRect();
        if (list && r + 1 < list->count()) {
            const int next = list->visualRect(view->model()->index(r + 1, 0)).top();
            if (next > laid.top())
                height = std::min(height, next - laid.top());
        }
        if (height <= 0)
            continue;
        const int itemWidth = list && laid.width() > 0 ? laid.width() : width;
        option.rect = QRect(0, 0, itemWidth, height);
        const int shown = list ? width - std::max(0, laid.left() + list->horizontalScrollBar()->value()) : -1;
        QImage item(itemWidth, height, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&item);
        delegate->paintShown(p, option, index, shown);
    }
}

bool setOwnerDrawnItems(Control& c, const std::string& form, bool on)
{
    QWidget* w = c.widget;
    if (!w)
        return false;
    switch (c.kind) {
    case ControlKind::Label:
    case ControlKind::TabStrip:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
        break;
    default:
        return false;
    }
    c.ownerDrawn = on;
    if (on && !w->property("kitOwnerFace").toBool()) {
        w->installEventFilter(new OwnerFacePainter(form, c.id, w));
        w->setProperty("kitOwnerFace", true);
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // the drop-down list's items: given their delegate when the list is made
        setComboListDelegate(*combo, [form, id = c.id, on](QObject* list) -> QAbstractItemDelegate* {
            if (on)
                return new OwnerItemDelegate(form, id, list);
            return new QStyledItemDelegate(list);
        });
        w->update();
        return true;
    }
    QAbstractItemView* view = qobject_cast<QListWidget*>(w);
    if (view) {
        if (on)
            view->setItemDelegate(new OwnerItemDelegate(form, c.id, view));
        else
            view->setItemDelegate(new QStyledItemDelegate(view));
        if (auto* list = qobject_cast<QListWidget*>(view)) {
            // the items follow the list's width (its vertical scroll bar coming or
            // going): a list that wraps its items lays them out again on any resize
            list->setResizeMode(on ? QListView::Adjust : QListView::Fixed);
            list->setWordWrap(on);
            list->doItemsLayout();
        }
    }
    w->update();
    return true;
}

} // namespace kit::detail
