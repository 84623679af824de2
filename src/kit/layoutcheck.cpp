// The layout check of the test driver: texts that do not fit their controls,
// controls past the window's edge and picture areas that draw nothing.
#include "kit/testdriver.h"

#include <QAbstractScrollArea>
#include <QApplication>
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
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QLineEdit>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "kit/detail/core.h"
#include "kit/detail/widgets.h"
#include "kit/forms.h"

namespace kit::test {

using namespace kit::detail;

namespace {
// What the drawings of the program noted, by control (GUI thread only).
struct DrawingNotes {
    std::string form; // the control drawn for now ("" for none)
    int id = 0;
    bool recording = false;
    std::map<std::pair<std::string, int>, std::set<std::string>> elided;
    std::map<std::pair<std::string, int>, std::vector<DrawnText>> drawn;
};
DrawingNotes& notes()
{
    static DrawingNotes n;
    return n;
}
// A control drawn again and again (an animated canvas) keeps at most this many texts.
constexpr size_t kDrawnTextsKept = 2000;
} // namespace

namespace {

// Room a push button's frame and margins take from its text.
constexpr int kButtonPadding = 8;
// The last pixel rows of a line are descenders: a text whose box is this much taller still shows.
constexpr int kLineSlack = 2;
// An unpainted band at a window's edge: its lines show the window's ground
// over at least this share of their length, it is at least this deep, and
// the rest of the window shows the ground over less than this share.
constexpr double kBandShare = 0.6;
constexpr int kBandDepth = 6;
constexpr double kGroundShareOfLayout = 0.1;
// The most of its pager a page may leave empty along a side: a margin.
constexpr int kPagerMargin = 16;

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

// ---- contrast ----

// A text as one line of the list: its lines joined, at most 100 characters.
std::string oneLine(const std::string& text)
{
    QString t = QString::fromStdString(text).simplified();
    if (t.size() > 100)
        t = t.left(97) + "...";
    return t.toStdString();
}

std::string rgbText(const QColor& c)
{
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue());
}

// The findings of one control: a pair of ink and ground is told once, with
// the first text shown in it.
class ContrastFindings {
public:
    ContrastFindings(int id, std::vector<LayoutProblem>& out) : id_(id), out_(out) {}
    void judge(const QString& text, const QColor& ink, const QColor& ground, bool large)
    {
        judge(std8(text), ink, ground, large);
    }
    void judge(const std::string& text, const QColor& ink, const QColor& ground, bool large)
    {
        if (!ink.isValid() || !ground.isValid() || QString::fromStdString(text).trimmed().isEmpty())
            return;
        const double ratio = contrastOf(ink, ground);
        // bold text of 14 points and more reads at 3:1, every other text at 4.5:1
        if (ratio >= (large ? 3.0 : 4.5) - 0.005 || texts_.count(text) || !told_.insert({ink.rgb(), ground.rgb()}).second)
            return;
        texts_.insert(text);
        char r[16];
        std::snprintf(r, sizeof r, "%.2f", ratio);
        out_.push_back({id_, "contrast",
                        oneLine(text) + " (" + r + ":1, " + rgbText(ink) + " on " + rgbText(ground) + ")"});
    }

private:
    int id_;
    std::vector<LayoutProblem>& out_;
    std::set<std::pair<QRgb, QRgb>> told_;
    std::set<std::string> texts_;
};

// The window's picture, to read the ground under a widget's text from.
struct Shot {
    QWidget* window = nullptr;
    QImage image;
    QRect areaOf(QWidget& w, const QRect& r) const
    {
        const double ratio = image.devicePixelRatio();
        const QPoint at = w.mapTo(window, r.topLeft());
        return QRect(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio),
                     static_cast<int>(r.width() * ratio), static_cast<int>(r.height() * ratio));
    }
    QColor groundUnder(QWidget& w, const QRect& r, const QColor& ink) const
    {
        // inside the control's frame
        const QRect inner = r.width() > 8 && r.height() > 8 ? r.adjusted(2, 2, -2, -2) : r;
        return commonestColour(image, areaOf(w, inner), ink);
    }
    // The ground under a text on a face the style shades (a button's, a
    // closed combo box's): of the face's shades (colours that fill whole
    // lines of it, near its commonest), the one nearest the ink, where the
    // text reads least.
    QColor faceUnder(QWidget& w, const QRect& r, const QColor& ink) const
    {
        const QRect inner = r.width() > 8 && r.height() > 8 ? r.adjusted(2, 2, -2, -2) : r;
        const QColor common = commonestColour(image, areaOf(w, inner), ink);
        if (!common.isValid() || !ink.isValid())
            return common;
        // the band of the text's line, amid the face's height
        const int line = QFontMetrics(w.font()).height();
        const QRect band = line < inner.height()
                               ? QRect(inner.left(), inner.top() + (inner.height() - line) / 2, inner.width(), line)
                               : inner;
        const QRect area = areaOf(w, band).intersected(image.rect());
        std::map<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[image.pixel(x, y) | 0xff000000u];
        int most = 0;
        for (const auto& [rgb, n] : counts)
            most = std::max(most, n);
        QColor nearest = common;
        for (const auto& [rgb, n] : counts) {
            const QColor shade(rgb);
            // a shade fills lines of the face: the letters' edges, each of its
            // own colour, are few points each
            if (n * 8 < most || contrastOf(shade, common) > 1.3 || contrastOf(shade, ink) >= contrastOf(common, ink))
                continue;
            if (contrastOf(shade, ink) < contrastOf(nearest, ink))
                nearest = shade;
        }
        return nearest;
    }
};

bool largeWidgetText(const QWidget& w) { return largeText(w.font()); }

// The texts of a rich text with their own colours where they name one.
void judgeRich(ContrastFindings& found, const QTextDocument& doc, const QColor& ink, const QColor& ground, bool large)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid())
                continue;
            const QTextCharFormat cf = f.charFormat();
            const QColor fragmentInk = cf.foreground().style() != Qt::NoBrush ? cf.foreground().color() : ink;
            const QColor fragmentGround = cf.background().style() != Qt::NoBrush ? cf.background().color() : ground;
            const bool fragmentLarge = large || (cf.fontWeight() >= QFont::Bold && cf.fontPointSize() >= 14);
            found.judge(f.text(), fragmentInk, fragmentGround, fragmentLarge);
        }
}

// The contrast of the texts of a control the kit draws.
void judgeWidgetContrast(const Control& c, QWidget& w, const Shot& shot, std::vector<LayoutProblem>& out)
{
    // (a disabled control's text too, in its disabled colours: the owner reads it)
    ContrastFindings found(c.id, out);
    const QPalette& pal = w.palette();
    const bool large = largeWidgetText(w);
    switch (c.kind) {
    case ControlKind::Label:
        if (auto* l = qobject_cast<QLabel*>(&w); l && l->pixmap().isNull() && !l->text().trimmed().isEmpty()) {
            const QColor ink = pal.color(QPalette::WindowText);
            const QColor ground = shot.groundUnder(w, l->contentsRect(), ink);
            if (isRich(*l)) {
                QTextDocument doc;
                doc.setDefaultFont(l->font());
                doc.setHtml(l->text());
                judgeRich(found, doc, ink, ground, large);
            } else {
                found.judge(l->text(), ink, ground, large);
            }
        }
        break;
    case ControlKind::Button:
    case ControlKind::PictureButton:
        if (auto* b = qobject_cast<QPushButton*>(&w); b && !b->text().trimmed().isEmpty()) {
            const QColor ink = pal.color(QPalette::ButtonText);
            found.judge(b->text(), ink, shot.faceUnder(w, w.rect(), ink), large);
        }
        break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        if (auto* b = qobject_cast<QAbstractButton*>(&w); b && !b->text().trimmed().isEmpty()) {
            const int box = w.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &w) +
                            w.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &w);
            const QColor ink = pal.color(QPalette::WindowText);
            found.judge(b->text(), ink, shot.groundUnder(w, w.rect().adjusted(box, 0, 0, 0), ink), large);
        }
        break;
    case ControlKind::Frame:
        if (auto* g = qobject_cast<QGroupBox*>(&w); g && !g->title().trimmed().isEmpty()) {
            const QColor ink = pal.color(QPalette::WindowText);
            const QRect title(0, 0, w.width(), QFontMetrics(w.font()).height());
            found.judge(g->title(), ink, shot.groundUnder(w, title, ink), large);
        }
        break;
    case ControlKind::TabStrip:
        if (auto* bar = qobject_cast<QTabBar*>(&w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i)) {
                    // a disabled tab in the disabled ink
                    const QColor ink = pal.color(bar->isEnabled() && bar->isTabEnabled(i) ? pal.currentColorGroup()
                                                                                          : QPalette::Disabled,
                                                 QPalette::WindowText);
                    found.judge(bar->tabText(i), ink, shot.groundUnder(w, bar->tabRect(i), ink), large);
                }
        }
        break;
    case ControlKind::ComboBox:
        if (auto* box = qobject_cast<QComboBox*>(&w)) {
            const QColor ink = pal.color(box->isEditable() ? QPalette::Text : QPalette::ButtonText);
            found.judge(box->currentText(), ink,
                        box->isEditable() ? shot.groundUnder(w, w.rect(), ink) : shot.faceUnder(w, w.rect(), ink), large);
            // the items as the drop-down list shows them
            const QPalette& lp = comboList(*box)->palette();
            for (int i = 0; i < std::min(box->count(), 400); ++i)
                found.judge(box->itemText(i), lp.color(QPalette::Text), lp.color(QPalette::Base), large);
        }
        break;
    case ControlKind::ListBox:
        if (auto* list = qobject_cast<QListWidget*>(&w)) {
            for (int i = 0; i < std::min(list->count(), 400); ++i) {
                const QListWidgetItem* item = list->item(i);
                const bool selected = item->isSelected();
                const QColor ink = selected ? pal.color(QPalette::HighlightedText)
                                   : item->foreground().style() != Qt::NoBrush ? item->foreground().color()
                                                                              : pal.color(QPalette::Text);
                const QColor ground = selected ? pal.color(QPalette::Highlight)
                                      : item->background().style() != Qt::NoBrush ? item->background().color()
                                                                                 : pal.color(QPalette::Base);
                found.judge(item->text(), ink, ground, large);
            }
        }
        break;
    case ControlKind::ListView:
        for (const ShownText& t : listViewTexts(&w))
            found.judge(t.text, t.ink, t.ground, t.large);
        break;
    case ControlKind::TextBox:
        if (auto* e = qobject_cast<QLineEdit*>(&w))
            found.judge(e->text(), pal.color(QPalette::Text), pal.color(QPalette::Base), large);
        break;
    case ControlKind::MultiLineText:
        if (auto* e = qobject_cast<QPlainTextEdit*>(&w))
            found.judge(e->toPlainText().left(200), pal.color(QPalette::Text), pal.color(QPalette::Base), large);
        break;
    case ControlKind::RichText:
        if (auto* e = qobject_cast<QTextEdit*>(&w))
            judgeRich(found, *e->document(), pal.color(QPalette::Text), pal.color(QPalette::Base), large);
        break;
    case ControlKind::StatusBar:
        if (auto* bar = qobject_cast<QStatusBar*>(&w); bar && !bar->currentMessage().trimmed().isEmpty()) {
            const QColor ink = pal.color(QPalette::WindowText);
            found.judge(bar->currentMessage(), ink, shot.groundUnder(w, w.rect(), ink), large);
        }
        break;
    default:
        break;
    }
}

// The texts the program drew into the control: cut short (by an ellipsis,
// by their box, the clip or the drawing's edge) and their contrast.
void judgeDrawnTexts(const std::string& form, const Control& c, std::vector<LayoutProblem>& out)
{
    const bool list = c.kind == ControlKind::ListView || c.kind == ControlKind::ListBox;
    const std::string kind = list ? "cell" : "text";
    std::set<std::string> told;
    for (const std::string& t : elidedTexts(form, c.id))
        if (told.insert(t).second)
            out.push_back({c.id, kind, oneLine(t) + " (drawn)"});
    const std::vector<DrawnText> drawn = drawnTexts(form, c.id);
    // a list's texts cut short are told by column: the first, and how many more
    std::map<std::string, std::pair<size_t, int>> byColumn; // column -> finding, texts after it
    // a canvas that scrolls shows what its edges cut when the owner scrolls it
    const bool scrolls = c.kind == ControlKind::Canvas && canvasScrolls(c.widget);
    for (const DrawnText& t : drawn) {
        if (!t.cut || (scrolls && t.pastEdge) || !told.insert(t.text).second)
            continue;
        const std::string column = c.kind == ControlKind::ListView ? columnTitleAt(c.widget, t.place.left()) : std::string();
        auto it = byColumn.find(column);
        if (list && it != byColumn.end()) {
            ++it->second.second;
            continue;
        }
        byColumn[column] = {out.size(), 0};
        out.push_back({c.id, kind, (column.empty() ? "" : column + ": ") + oneLine(t.text) + " (drawn cut short)"});
    }
    for (const auto& [column, finding] : byColumn)
        if (finding.second > 0)
            out[finding.first].detail += ", and " + std::to_string(finding.second) + " more in the column";
    ContrastFindings found(c.id, out);
    for (const DrawnText& t : drawn)
        found.judge(t.text, t.ink, t.ground, t.large);
}

// The control of the form a widget belongs to (0 for none).
int controlOfWidget(const Form& form, QWidget* w)
{
    for (; w; w = w->parentWidget())
        for (const auto& [id, c] : form.controls)
            if (c.widget == w)
                return id;
    return 0;
}

// Another control of the form shown over the part of the control's text at
// `r` (in the control's pixels), read at points across the text: 0 for none.
int controlOver(const Form& form, QWidget& window, const Control& c, const QRect& r)
{
    const QRect text = r.intersected(c.widget->rect());
    if (text.width() < 2 || text.height() < 2)
        return 0;
    const int xs[] = {text.left() + 1, text.left() + text.width() / 4, text.center().x(),
                      text.left() + 3 * text.width() / 4, text.right() - 1};
    const int ys[] = {text.top() + text.height() / 4, text.center().y(), text.bottom() - text.height() / 4};
    for (int y : ys)
        for (int x : xs) {
            QWidget* top = window.childAt(c.widget->mapTo(&window, QPoint(x, y)));
            if (const int other = top ? controlOfWidget(form, top) : 0; other != 0 && other != c.id)
                return other;
        }
    return 0;
}

// The texts of a control that another control covers in part: a label's or
// button's text, and what the program drew into a canvas.
void textsCovered(const Form& form, QWidget& window, const std::string& name, const Control& c,
                  std::vector<LayoutProblem>& out)
{
    QWidget* w = c.widget;
    std::vector<std::pair<std::string, QRect>> texts;
    // an owner-drawn control shows what the program draws (its noted texts),
    // not its own text (a header band's art code); a drawn text is where its
    // letters stand, not the whole box it was given (a line drawn in a box
    // the width of a band, a control standing over the band's empty end)
    const auto drawn = [&] {
        for (const DrawnText& t : drawnTexts(name, c.id))
            if (!t.place.isNull() && !QString::fromStdString(t.text).trimmed().isEmpty())
                texts.push_back({t.text, t.letters.isNull() ? t.place : t.letters});
    };
    if (c.ownerDrawn && c.kind != ControlKind::Canvas) {
        drawn();
    } else if (c.kind == ControlKind::Label) {
        if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull() && !l->text().trimmed().isEmpty() && !isRich(*l)) {
            const QRect room = l->contentsRect();
            const QFontMetrics fm(l->font());
            const int flags = Qt::TextExpandTabs | (l->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect need = fm.boundingRect(QRect(0, 0, std::max(1, room.width()), 1 << 20), flags, l->text());
            texts.push_back({std8(l->text()), QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                                                  need.size().boundedTo(room.size()), room)});
        }
    } else if (c.kind == ControlKind::Button) {
        if (auto* b = qobject_cast<QPushButton*>(w); b && !b->text().trimmed().isEmpty()) {
            const QSize need = QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text()).boundedTo(b->size());
            texts.push_back({std8(b->text()), QStyle::alignedRect(b->layoutDirection(), Qt::AlignCenter, need, b->rect())});
        }
    } else if (c.kind == ControlKind::Canvas) {
        drawn();
    }
    std::set<int> told;
    for (const auto& [text, place] : texts)
        if (const int other = controlOver(form, window, c, place); other != 0 && told.insert(other).second)
            out.push_back({c.id, "covered", oneLine(text) + " (under control " + std::to_string(other) + ")"});
}

// The bands along the window's right and bottom edges that show only the
// window's own ground, in a window whose other parts show little of it: what
// its controls leave unpainted there (a page narrower than its pager, a frame
// that stops short of the edge), not a ground the window is laid out on.
std::vector<std::string> unpaintedBands(const Form& form, QWidget& window, const QImage& image)
{
    std::vector<std::string> out;
    // a ground the program chose for the window is painted by its choice
    const QColor own = window.palette().color(QPalette::Window);
    if (image.isNull() || image.width() < 40 || image.height() < 40 ||
        own != QApplication::palette().color(QPalette::Window))
        return out;
    const QRgb ground = own.rgb() & 0xFFFFFF;
    const auto isGround = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == ground; };
    const int w = image.width(), h = image.height();
    // a line (a column from the right, a row from the bottom) belongs to the
    // band while most of it shows the ground
    const auto groundShare = [&](bool column, int at) {
        int n = 0;
        const int length = column ? h : w;
        for (int i = 0; i < length; ++i)
            n += column ? isGround(at, i) : isGround(i, at);
        return static_cast<double>(n) / length;
    };
    // the controls of the window, where they stand in its picture
    const double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    std::vector<QRect> controls;
    for (const auto& [id, c] : form.controls)
        if (QWidget* cw = c.widget;
            cw && cw != &window && cw->isVisibleTo(&window) && cw->width() > 0 && cw->height() > 0) {
            const QPoint at = cw->mapTo(&window, QPoint(0, 0));
            controls.push_back(QRect(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio),
                                     static_cast<int>(cw->width() * ratio), static_cast<int>(cw->height() * ratio)));
        }
    const auto empty = [&](const QRect& band) {
        return std::none_of(controls.begin(), controls.end(), [&](const QRect& r) { return r.intersects(band); });
    };
    int right = 0, bottom = 0;
    while (right < w / 2 && groundShare(true, w - 1 - right) >= kBandShare)
        ++right;
    while (bottom < h / 2 && groundShare(false, h - 1 - bottom) >= kBandShare)
        ++bottom;
    // a strip of the ground that holds a control of the window (a check box
    // on the window's ground below a list) is laid out there
    if (!empty(QRect(w - right, 0, right, h)))
        right = 0;
    if (!empty(QRect(0, h - bottom, w, bottom)))
        bottom = 0;
    if (right < kBandDepth && bottom < kBandDepth)
        return out;
    // the rest of the window: laid out on that ground, or painted over it
    long rest = 0, restGround = 0;
    for (int y = 0; y < h - (bottom >= kBandDepth ? bottom : 0); y += 2)
        for (int x = 0; x < w - (right >= kBandDepth ? right : 0); x += 2) {
            ++rest;
            restGround += isGround(x, y);
        }
    if (rest == 0 || static_cast<double>(restGround) / rest >= kGroundShareOfLayout)
        return out;
    if (right >= kBandDepth)
        out.push_back("a band " + std::to_string(static_cast<int>(right / ratio)) +
                      " pixels wide along the window's right edge left unpainted");
    if (bottom >= kBandDepth)
        out.push_back("a band " + std::to_string(static_cast<int>(bottom / ratio)) +
                      " pixels high along the window's bottom edge left unpainted");
    return out;
}

// Draws a control the program paints on demand once more, noting its texts afresh.
void drawAgain(const std::string& form, const Control& c)
{
    forgetElided(form, c.id);
    const bool recording = notes().recording;
    notes().recording = true;
    (void)c.widget->grab();
    drawRowsForCheck(c.widget);
    drawItemsForCheck(c.widget);
    notes().recording = recording;
}

} // namespace

} // namespace kit::test

namespace kit::detail {

DrawingFor::DrawingFor(const std::string& form, int id) : form_(test::notes().form), id_(test::notes().id)
{
    if (isGuiThreadNow()) {
        test::notes().form = form;
        test::notes().id = id;
    }
}

DrawingFor::~DrawingFor()
{
    if (isGuiThreadNow()) {
        test::notes().form = form_;
        test::notes().id = id_;
    }
}

void noteElided(const std::string& text)
{
    if (!isGuiThreadNow())
        return;
    auto& n = test::notes();
    if (!n.form.empty())
        n.elided[{n.form, n.id}].insert(text);
}

bool drawnTextsWanted()
{
    return isGuiThreadNow() && test::notes().recording && !test::notes().form.empty();
}

void noteDrawnText(DrawnText text)
{
    if (!drawnTextsWanted())
        return;
    auto& n = test::notes();
    auto& list = n.drawn[{n.form, n.id}];
    const auto under = std::find_if(list.begin(), list.end(), [&](const DrawnText& t) {
        return t.text == text.text && !t.place.isNull() && std::abs(t.place.left() - text.place.left()) <= 3 &&
               std::abs(t.place.top() - text.place.top()) <= 3 && t.place != text.place;
    });
    if (under != list.end())
        *under = std::move(text);
    else if (list.size() < test::kDrawnTextsKept && std::find(list.begin(), list.end(), text) == list.end())
        list.push_back(std::move(text));
}

void forgetElided(const std::string& form, int id)
{
    test::notes().elided.erase({form, id});
    test::notes().drawn.erase({form, id});
}

std::vector<std::string> elidedTexts(const std::string& form, int id)
{
    auto& e = test::notes().elided;
    auto it = e.find({form, id});
    return it == e.end() ? std::vector<std::string>() : std::vector<std::string>(it->second.begin(), it->second.end());
}

std::vector<DrawnText> drawnTexts(const std::string& form, int id)
{
    auto& d = test::notes().drawn;
    auto it = d.find({form, id});
    return it == d.end() ? std::vector<DrawnText>() : it->second;
}

namespace {

// A channel's share of light, for each of its 256 values: worked out once,
// as every control given colours asks it of several inks on their grounds.
struct ChannelLight {
    std::array<double, 256> of{};
    ChannelLight()
    {
        for (int v = 0; v < 256; ++v) {
            const double x = v / 255.0;
            of[static_cast<size_t>(v)] = x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        }
    }
};

double channelLight(int v)
{
    static const ChannelLight table;
    return table.of[static_cast<size_t>(std::clamp(v, 0, 255))];
}

} // namespace

double colourLightness(const QColor& c)
{
    return 0.2126 * channelLight(c.red()) + 0.7152 * channelLight(c.green()) + 0.0722 * channelLight(c.blue());
}

double contrastOf(const QColor& a, const QColor& b)
{
    const double x = colourLightness(a), y = colourLightness(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

bool largeText(const QFont& font)
{
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return font.weight() >= QFont::Bold && points >= 14 - 0.01;
}

QColor commonestColour(const QImage& image, const QRect& area, const QColor& ink)
{
    const QRect r = area.intersected(image.rect());
    if (r.isEmpty())
        return {};
    // a large area is read on a grid of about 40000 points; colours a few
    // steps apart (a shaded face) count as one, their mean
    const int step = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(r.width()) * r.height() / 40000.0)));
    struct Bucket {
        int count = 0;
        long red = 0, green = 0, blue = 0;
    };
    std::map<int, Bucket> buckets;
    const bool inked = ink.isValid();
    // (32-bit pixels read as they lie, others as the image gives their
    // colour; a run of points in one bucket counted without looking it up)
    const QImage::Format format = image.format();
    const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    const bool premultiplied = format == QImage::Format_ARGB32_Premultiplied;
    Bucket* run = nullptr;
    int runKey = -1;
    for (int y = r.top(); y <= r.bottom(); y += step) {
        const auto* line = direct || premultiplied ? reinterpret_cast<const QRgb*>(image.constScanLine(y)) : nullptr;
        for (int x = r.left(); x <= r.right(); x += step) {
            int red, green, blue;
            if (line && (direct || qAlpha(line[x]) == 255)) {
                red = qRed(line[x]);
                green = qGreen(line[x]);
                blue = qBlue(line[x]);
            } else {
                const QColor c = image.pixelColor(x, y);
                red = c.red();
                green = c.green();
                blue = c.blue();
            }
            if (inked && std::abs(red - ink.red()) <= 2 && std::abs(green - ink.green()) <= 2 &&
                std::abs(blue - ink.blue()) <= 2)
                continue;
            const int key = (red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3);
            if (key != runKey) {
                run = &buckets[key];
                runKey = key;
            }
            ++run->count;
            run->red += red;
            run->green += green;
            run->blue += blue;
        }
    }
    if (buckets.empty())
        return {};
    const Bucket& most = std::max_element(buckets.begin(), buckets.end(), [](const auto& a, const auto& b) {
                             return a.second.count < b.second.count;
                         })->second;
    return QColor(static_cast<int>(most.red / most.count), static_cast<int>(most.green / most.count),
                  static_cast<int>(most.blue / most.count));
}

// The part of a window the screen shows, in the window's own pixels: a
// child window (a form in its parent's client area) is cut by the area it
// stands in, and by every widget around that, up to the top-level window.
// A scroll area that the owner can scroll stops the cutting there: what it
// hides is reached by its scroll bar (a page in its pager).
QRect shownPartOf(const QWidget& window)
{
    QRect shown = window.rect();
    for (const QWidget* w = &window; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
            area && area->viewport() == parent &&
            (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
             area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff))
            break;
        const QPoint at = -window.mapTo(parent, QPoint(0, 0)); // the parent's corner in the window's pixels
        shown &= QRect(at, parent->size());
    }
    return shown;
}

} // namespace kit::detail

namespace kit::test {

void recordDrawnTexts(bool on)
{
    checkGuiThread("recordDrawnTexts");
    notes().recording = on;
}

std::vector<LayoutProblem> layoutCheck(const std::string& name)
{
    checkGuiThread("layoutCheck");
    std::vector<LayoutProblem> out;
    Form* f = findForm(name);
    if (!f || f->closing || !f->window)
        return out;
    QWidget* window = f->window;
    Shot shot;
    shot.window = window;
    shot.image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!formIsPage(name))
        for (const std::string& band : unpaintedBands(*f, *window, shot.image))
            out.push_back({0, "blank", band});
    // a control is cut by the window's edge, or by the edge of the area the
    // window stands in (a child form taller than its parent's client area)
    const QRect shown = shownPartOf(*window);
    for (auto& [id, c] : f->controls) {
        QWidget* w = c.widget;
        if (!w || !c.wantVisible || !layerShown(*f, c.layer) || !w->isVisibleTo(window) || w->width() <= 0 ||
            w->height() <= 0)
            continue;
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        if (at.x() < shown.left() || at.y() < shown.top() || at.x() + w->width() > shown.right() + 2 ||
            at.y() + w->height() > shown.bottom() + 2)
            out.push_back({id, "edge",
                           std::to_string(w->width()) + "x" + std::to_string(w->height()) + " at " +
                               std::to_string(at.x()) + "," + std::to_string(at.y()) + " in " +
                               std::to_string(shown.width()) + "x" + std::to_string(shown.height()) +
                               (shown.size() != window->size() ? " shown of " + std::to_string(window->width()) +
                                                                      "x" + std::to_string(window->height())
                                                                : std::string())});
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
            if (auto* box = qobject_cast<QComboBox*>(w)) {
                if (!c.ownerDrawn && !comboFits(*box))
                    out.push_back({id, "text", std8(box->currentText())});
                // the drop-down arrow in sight, whole, and under no other
                // control: without it the chooser reads as a fixed label
                const QRect arrow = comboArrowRect(*box);
                const QRect arrowAt = arrow.translated(at);
                if (arrow.width() < 4 || !shown.adjusted(0, 0, 2, 2).contains(arrowAt))
                    out.push_back({id, "arrow", "the drop-down arrow cut (" + std::to_string(arrowAt.left()) + "-" +
                                                    std::to_string(arrowAt.right()) + " in " +
                                                    std::to_string(shown.width()) + ")"});
                else if (const int other = controlOver(*f, *window, c, arrow); other != 0)
                    out.push_back({id, "arrow", "the drop-down arrow under control " + std::to_string(other)});
            }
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
            for (const std::string& t : cellTextsCutAtEdge(w))
                out.push_back({id, "cell", t});
            for (const std::string& t : totalRowBlanks(w))
                out.push_back({id, "cell", t});
            for (const std::string& t : columnsPastEdge(w))
                out.push_back({id, "columns", t});
            if (headerEndUnpainted(w))
                out.push_back({id, "blank", "the header past its last column is not painted in the header's ground"});
            break;
        case ControlKind::Canvas:
            judgeDrawnTexts(name, c, out);
            if (flat(*w))
                out.push_back({id, "blank", "one flat colour"});
            else if (QSize drawnAt; canvasCutByResize(w, drawnAt))
                out.push_back({id, "resized",
                               "drawn at " + std::to_string(drawnAt.width()) + "x" + std::to_string(drawnAt.height()) +
                                   ", shown at " + std::to_string(w->width()) + "x" + std::to_string(w->height()) +
                                   ": cut by a resize and not drawn again"});
            break;
        case ControlKind::Picture:
            if (flat(*w))
                out.push_back({id, "blank", "one flat colour"});
            break;
        case ControlKind::Pager:
            // a page smaller than its pager leaves the rest of the pager empty
            // (a margin around it in the page's ground frames it)
            if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget() && area->widget()->isVisible()) {
                const QSize page = area->widget()->size(), room = area->viewport()->size();
                if (page.width() + kPagerMargin < room.width() || page.height() + kPagerMargin < room.height())
                    out.push_back({id, "blank",
                                   "its page fills " + std::to_string(page.width()) + "x" +
                                       std::to_string(page.height()) + " of its " + std::to_string(room.width()) +
                                       "x" + std::to_string(room.height())});
            }
            break;
        default:
            break;
        }
        textsCovered(*f, *window, name, c, out);
        // what the program paints on demand is drawn again and judged by its drawn texts
        const bool programDrawn = c.kind != ControlKind::Canvas && (c.ownerDrawn || rowsDrawnByProgram(w));
        if (programDrawn) {
            drawAgain(name, c);
            judgeDrawnTexts(name, c, out);
        }
        if (!programDrawn || c.kind == ControlKind::ListView)
            judgeWidgetContrast(c, *w, shot, out);
    }
    return out;
}

double shownTextContrast(const std::string& form, int id)
{
    checkGuiThread("shownTextContrast");
    Control* c = findControl(form, id);
    if (!c || !c->widget)
        return 0;
    QWidget* w = c->widget;
    const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = shot.devicePixelRatio() > 0 ? shot.devicePixelRatio() : 1.0;
    // inside the frame; a combo box's arrow left out
    const int arrow = c->kind == ControlKind::ComboBox ? 24 : 4;
    const QRect inside(static_cast<int>(4 * ratio), static_cast<int>(4 * ratio),
                       static_cast<int>((w->width() - 4 - arrow) * ratio), static_cast<int>((w->height() - 8) * ratio));
    const QColor face = commonestColour(shot, inside, QColor());
    if (!face.isValid())
        return 0;
    double best = 1;
    const QRect r = inside.intersected(shot.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::max(best, contrastOf(QColor(shot.pixel(x, y)), face));
    return best;
}

std::string layoutProblemLine(const std::string& form, const LayoutProblem& p)
{
    std::string detail = p.detail; // one line a finding
    std::replace(detail.begin(), detail.end(), '\n', ' ');
    std::replace(detail.begin(), detail.end(), '\r', ' ');
    return form + " " + std::to_string(p.control) + " " + p.kind + ": " + detail;
}

} // namespace kit::test
