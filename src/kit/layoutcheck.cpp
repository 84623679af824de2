// The layout check of the test driver: texts that do not fit their controls,
// controls past the window's edge and picture areas that draw nothing.
#include "kit/testdriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QStyleOptionComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTreeView>

#include <map>
#include <set>

#include "kit/detail/core.h"

namespace kit::test {

using namespace kit::detail;

namespace {

// Room a push button's frame and margins take from its text.
constexpr int kButtonPadding = 8;
// The last pixel rows of a line are descenders: a text whose box is this much taller still shows.
constexpr int kLineSlack = 2;

std::string std8(const QString& text) { return text.toStdString(); }

bool isRich(const QLabel& label)
{
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// True when the label's text shows whole in its contents.
bool labelFits(const QLabel& label)
{
    const QString text = label.text();
    if (text.isEmpty() || !label.pixmap().isNull())
        return true;
    QRect room = label.contentsRect();
    const int m = label.margin();
    room.adjust(m, m, -m, -m);
    if (isRich(label)) {
        QTextDocument doc;
        doc.setDefaultFont(label.font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label.wordWrap())
            doc.setTextWidth(room.width());
        return doc.idealWidth() <= room.width() + 1 && doc.size().height() <= room.height() + kLineSlack;
    }
    const QFontMetrics fm(label.font());
    const int flags = Qt::TextExpandTabs | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect need = fm.boundingRect(QRect(0, 0, std::max(1, room.width()), 1 << 20), flags, text);
    return need.width() <= room.width() && need.height() <= room.height() + kLineSlack;
}

// True when a text fits a box `padding` pixels narrower than `room`.
bool textFits(const QFont& font, const QString& text, const QSize& room, int padding)
{
    if (text.isEmpty())
        return true;
    const QFontMetrics fm(font);
    const QRect need = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextExpandTabs, text);
    return need.width() + padding <= room.width() && need.height() <= room.height() + kLineSlack;
}

// True when the widget's picture is one flat colour.
bool flat(QWidget& w)
{
    const QImage img = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (img.isNull() || img.width() == 0 || img.height() == 0)
        return true;
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (line[x] != first)
                return false;
    }
    return true;
}

// True when the combo box shows its chosen text whole in its edit field.
bool comboFits(QComboBox& box)
{
    const QString text = box.currentText();
    if (text.isEmpty())
        return true;
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.currentText = text;
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    // the field's text keeps a couple of pixels from its edges
    return QFontMetrics(box.font()).horizontalAdvance(text) + 4 <= field.width();
}

// The first item of a list box whose text is wider than the list shows.
QString listItemCut(QListWidget& list)
{
    const int room = list.viewport()->width() - 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    const QFontMetrics fm(list.font());
    for (int i = 0; i < std::min(list.count(), 400); ++i)
        if (const QString t = list.item(i)->text(); !t.isEmpty() && fm.horizontalAdvance(t) > room)
            return t;
    return {};
}

void checkTabs(int id, QTabBar& bar, std::vector<LayoutProblem>& out)
{
    // a tab's title wants a few pixels of room besides its own width
    const int hspace = 6;
    const QFontMetrics fm(bar.font());
    for (int i = 0; i < bar.count(); ++i) {
        const QRect r = bar.tabRect(i);
        const QString text = bar.tabText(i);
        if (r.right() >= bar.width() || r.left() < 0)
            out.push_back({id, "tab", std8(text) + " (past the strip's end)"});
        else if (fm.horizontalAdvance(text) + hspace > r.width() + 1)
            out.push_back({id, "tab", std8(text)});
    }
}

} // namespace

namespace {
struct Elisions {
    std::string form;
    int id = 0;
    std::map<std::pair<std::string, int>, std::set<std::string>> texts;
};
Elisions& elisions()
{
    static Elisions e; // GUI thread only
    return e;
}
} // namespace

} // namespace kit::test

namespace kit::detail {

void drawingFor(const std::string& form, int id)
{
    test::elisions().form = form;
    test::elisions().id = id;
}

void noteElided(const std::string& text)
{
    auto& e = test::elisions();
    if (!e.form.empty())
        e.texts[{e.form, e.id}].insert(text);
}

void forgetElided(const std::string& form, int id) { test::elisions().texts.erase({form, id}); }

std::vector<std::string> elidedTexts(const std::string& form, int id)
{
    auto& e = test::elisions();
    auto it = e.texts.find({form, id});
    return it == e.texts.end() ? std::vector<std::string>() : std::vector<std::string>(it->second.begin(), it->second.end());
}

} // namespace kit::detail

namespace kit::test {

std::vector<LayoutProblem> layoutCheck(const std::string& name)
{
    checkGuiThread("layoutCheck");
    std::vector<LayoutProblem> out;
    Form* f = findForm(name);
    if (!f || f->closing || !f->window)
        return out;
    QWidget* window = f->window;
    for (auto& [id, c] : f->controls) {
        QWidget* w = c.widget;
        if (!w || !c.wantVisible || !layerShown(*f, c.layer) || !w->isVisibleTo(window) || w->width() <= 0 ||
            w->height() <= 0)
            continue;
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        if (at.x() < 0 || at.y() < 0 || at.x() + w->width() > window->width() + 1 ||
            at.y() + w->height() > window->height() + 1)
            out.push_back({id, "edge",
                           std::to_string(w->width()) + "x" + std::to_string(w->height()) + " at " +
                               std::to_string(at.x()) + "," + std::to_string(at.y()) + " in " +
                               std::to_string(window->width()) + "x" + std::to_string(window->height())});
        switch (c.kind) {
        case ControlKind::Label:
            if (auto* l = qobject_cast<QLabel*>(w); l && !labelFits(*l))
                out.push_back({id, "text", std8(isRich(*l) ? QTextDocumentFragment::fromHtml(l->text()).toPlainText()
                                                           : l->text())});
            break;
        case ControlKind::Button:
        case ControlKind::PictureButton:
            if (auto* b = qobject_cast<QPushButton*>(w); b && !c.ownerDrawn) {
                if (!textFits(b->font(), b->text(), b->size(), c.kind == ControlKind::Button ? kButtonPadding : 0))
                    out.push_back({id, "text", std8(b->text())});
                else if (c.kind == ControlKind::PictureButton && b->text().isEmpty() && flat(*b))
                    out.push_back({id, "blank", "a picture button without a picture"});
            }
            break;
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                const int box = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                                w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
                if (!textFits(b->font(), b->text(), b->size(), box))
                    out.push_back({id, "text", std8(b->text())});
            }
            break;
        case ControlKind::Frame:
            if (auto* g = qobject_cast<QGroupBox*>(w); g && !textFits(g->font(), g->title(), g->size(), 16))
                out.push_back({id, "text", std8(g->title())});
            break;
        case ControlKind::TabStrip:
            if (auto* bar = qobject_cast<QTabBar*>(w))
                checkTabs(id, *bar, out);
            break;
        case ControlKind::ComboBox:
            if (auto* box = qobject_cast<QComboBox*>(w); box && !c.ownerDrawn && !comboFits(*box))
                out.push_back({id, "text", std8(box->currentText())});
            break;
        case ControlKind::ListBox:
            if (auto* list = qobject_cast<QListWidget*>(w); list && !c.ownerDrawn)
                if (const QString t = listItemCut(*list); !t.isEmpty())
                    out.push_back({id, "cell", std8(t)});
            break;
        case ControlKind::ListView:
            for (const std::string& t : headerTitlesCut(w))
                out.push_back({id, "header", t});
            for (const std::string& t : cellTextsCut(w))
                out.push_back({id, "cell", t});
            break;
        case ControlKind::Canvas:
            for (const std::string& t : elidedTexts(name, id))
                out.push_back({id, "text", t + " (drawn)"});
            if (flat(*w))
                out.push_back({id, "blank", "one flat colour"});
            break;
        case ControlKind::Picture:
            if (flat(*w))
                out.push_back({id, "blank", "one flat colour"});
            break;
        default:
            break;
        }
    }
    return out;
}

std::string layoutProblemLine(const std::string& form, const LayoutProblem& p)
{
    return form + " " + std::to_string(p.control) + " " + p.kind + ": " + p.detail;
}

} // namespace kit::test
