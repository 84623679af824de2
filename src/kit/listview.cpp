// List views in report mode: the kit's row table, its Qt model, the view that
// paints rows (the program's owner-drawn rows included) and the header that
// paints itself in the program's colours.
#include "kit/listview.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

#include "kit/detail/core.h"
#include "kit/detail/surface.h"
#include "kit/detail/widgets.h"
#include "kit/fonts.h"
#include "kit/testdriver.h"
#include "kit/units.h"
#include "platform/textvalue.h"

namespace kit {

std::vector<ListColumn> parseListColumns(const std::string& header)
{
    std::vector<ListColumn> out;
    if (header.empty())
        return out;
    size_t start = 0;
    for (;;) {
        size_t bar = header.find('|', start);
        std::string field = header.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        ListColumn col;
        if (field.find("{C}") != std::string::npos)
            col.align = 1;
        else if (field.find("{R}") != std::string::npos)
            col.align = 2;
        size_t brace = field.find('{');
        col.title = field.substr(0, brace);
        if (col.title == " ")
            col.title.clear();
        // the first brace group that holds a number is the width; a group
        // closed by a parenthesis ("Packet{8){L}") counts as closed
        for (size_t b = brace; b != std::string::npos; b = field.find('{', b + 1)) {
            size_t e = field.find_first_of("})", b);
            if (e == std::string::npos)
                break;
            std::string inner = field.substr(b + 1, e - b - 1);
            if (!inner.empty() && inner.find_first_not_of("0123456789.") == std::string::npos) {
                col.width = std::stod(inner);
                break;
            }
        }
        out.push_back(col);
        if (bar == std::string::npos)
            return out;
        start = bar + 1;
    }
}

size_t lvWriteSortKey(double value, char* out)
{
    const double shifted = value + 1000000000.0;
    if (shifted >= 0 && shifted < 9000000000.0) {
        // millionths as one whole number: ten integer digits, ".", six
        // decimals, written two digits at a time from 32-bit parts
        const long long scaled = std::llround(shifted * 1000000.0);
        unsigned long long whole = static_cast<unsigned long long>(scaled) / 1000000u;
        unsigned fraction = static_cast<unsigned>(static_cast<unsigned long long>(scaled) % 1000000u);
        const unsigned top = static_cast<unsigned>(whole / 100000000u); // at most two digits
        unsigned low = static_cast<unsigned>(whole % 100000000u);
        putDigitPair(out, top);
        for (int i = 8; i >= 2; i -= 2) {
            putDigitPair(out + i, low % 100);
            low /= 100;
        }
        out[10] = '.';
        for (int i = 15; i >= 11; i -= 2) {
            putDigitPair(out + i, fraction % 100);
            fraction /= 100;
        }
        return 17;
    }
    const int n = std::snprintf(out, 64, "%017.6f", shifted);
    return n < 0 ? 0 : std::min<size_t>(static_cast<size_t>(n), 63);
}

bool lvCellNumber(std::string_view cell, double& value)
{
    // one pass over the shown part without building texts: report lists run
    // this over every cell of lists as long as the player database
    value = 0;
    std::string_view t = cell;
    if (size_t m = t.find(kSortKeyMark); m != std::string_view::npos) {
        t = t.substr(m + 1);
        if (size_t second = t.find(kSortKeyMark); second != std::string_view::npos)
            t = t.substr(0, second);
    }
    // most cells are plain numbers: a "-", up to 15 digits and at most one
    // point, read as the general reading below would read them
    {
        static const double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
        long long mantissa = 0;
        int digits = 0, decimals = 0;
        bool afterPoint = false, plain = i < t.size();
        for (; plain && i < t.size(); ++i) {
            const char c = t[i];
            if (c >= '0' && c <= '9') {
                mantissa = mantissa * 10 + (c - '0');
                ++digits;
                decimals += afterPoint ? 1 : 0;
            } else if (c == '.' && !afterPoint) {
                afterPoint = true;
            } else {
                plain = false;
            }
        }
        if (plain && digits > 0 && digits <= 15) {
            const double v = static_cast<double>(mantissa) / kTens[decimals];
            value = t[0] == '-' ? -v : v;
            return true;
        }
    }
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    if (t.empty())
        return false;
    bool negative = false;
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        t = t.substr(1, t.size() - 2);
        negative = true;
    }
    // the characters left once ",", "$", "%", the feet mark "'" and blanks are removed
    char rest[64];
    size_t n = 0;
    bool digit = false;
    for (char c : t) {
        if (c == ',' || c == '$' || c == '%' || c == '\'' || c == ' ')
            continue;
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '.' && c != '+' && c != '-')
            return false;
        if (n + 1 >= sizeof rest)
            return false; // longer than any number a list shows
        rest[n++] = c;
    }
    if (n == 0 || !digit)
        return false;
    // the leading number the text reads as: one sign, digits, one decimal point
    char num[64];
    size_t k = 0, i = 0;
    while (i < n && (rest[i] == '+' || rest[i] == '-')) {
        if (k == 0)
            num[k++] = rest[i];
        ++i;
    }
    bool point = false;
    for (; i < n; ++i) {
        char c = rest[i];
        if (c >= '0' && c <= '9')
            num[k++] = c;
        else if (c == '.' && !point) {
            point = true;
            num[k++] = c;
        } else
            break;
    }
    num[k] = '\0';
    // up to 15 digits the value is the whole number of the digits over a power
    // of ten, both exact, so one division rounds it as reading the text would
    double v;
    {
        long long mantissa = 0;
        int digits = 0, decimals = 0;
        bool afterPoint = false, exact = true;
        for (size_t d = 0; d < k; ++d) {
            char c = num[d];
            if (c == '.') {
                afterPoint = true;
            } else if (c >= '0' && c <= '9') {
                if (++digits > 15) {
                    exact = false;
                    break;
                }
                mantissa = mantissa * 10 + (c - '0');
                decimals += afterPoint ? 1 : 0;
            }
        }
        static const double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        if (exact) {
            v = static_cast<double>(mantissa) / kTens[decimals];
            if (num[0] == '-')
                v = -v;
        } else {
            v = std::strtod(num, nullptr);
        }
    }
    value = negative ? -v : v;
    return true;
}

namespace detail {
namespace {

// The most of a column a list's right edge may show, in pixels, for the column
// before it to take that room (wholeColumnsAtEdge).
constexpr int kWidenedAtMost = 120;

// What a cell shows of its text: the part after its sort keys (if any).
QString shownPart(const QString& text)
{
    const qsizetype mark = text.lastIndexOf(QLatin1Char(kSortKeyMark));
    return mark < 0 ? text : text.mid(mark + 1);
}

// A numeric sort key in front of one cell's text. The keys of a list lie in
// one table of the list (no allocation a row); a row names its run of them.
struct CellKey {
    size_t column;
    double value;
};
using KeyTable = std::vector<CellKey>;

struct Row {
    std::vector<std::string> cells;
    long foreground = -1, background = -1;
    std::vector<int> images; // by column, -1 none
    uint32_t keyAt = 0, keyCount = 0; // its keys in the list's table: at most one a column
};

const CellKey* keyOf(const Row& row, const KeyTable& keys, size_t column)
{
    for (uint32_t i = row.keyAt; i < row.keyAt + row.keyCount; ++i)
        if (keys[i].column == column)
            return &keys[i];
    return nullptr;
}

// The text a cell reads as: its key's text and the marker before its own text.
std::string cellText(const Row& row, const KeyTable& keys, size_t column)
{
    if (column >= row.cells.size())
        return {};
    const CellKey* k = row.keyCount ? keyOf(row, keys, column) : nullptr;
    if (!k)
        return row.cells[column];
    char key[64];
    const size_t n = lvWriteSortKey(k->value, key);
    std::string out;
    out.reserve(n + 1 + row.cells[column].size());
    out.append(key, n);
    out += kSortKeyMark;
    out += row.cells[column];
    return out;
}

std::vector<std::string> rowTexts(const Row& row, const KeyTable& keys)
{
    if (!row.keyCount)
        return row.cells;
    std::vector<std::string> out;
    out.reserve(row.cells.size());
    for (size_t c = 0; c < row.cells.size(); ++c)
        out.push_back(cellText(row, keys, c));
    return out;
}

// Writes the row's keys into its cells' texts (before the cells are handed
// out to be changed).
void keysIntoTexts(Row& row, const KeyTable& keys)
{
    for (uint32_t i = row.keyAt; i < row.keyAt + row.keyCount; ++i)
        row.cells[keys[i].column] = cellText(row, keys, keys[i].column);
    row.keyCount = 0;
}

// Empties a row table. After a sort the rows stand in an order unrelated to
// where their texts lie in memory; freeing a large table row by row would
// then jump about the heap for every text, so its rows are freed in the order
// of their cells' storage.
void freeRows(std::vector<Row>& rows)
{
    if (rows.size() >= 1024) {
        std::vector<std::pair<const void*, Row*>> order;
        order.reserve(rows.size());
        for (Row& r : rows)
            order.emplace_back(r.cells.data(), &r);
        std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
            return std::less<const void*>()(a.first, b.first);
        });
        for (auto& [at, row] : order) {
            (void)at;
            std::vector<std::string>().swap(row->cells);
        }
    }
    rows.clear();
}

// Case-blind byte order, the kit's text order.
inline int textOrder(const std::string& a, const std::string& b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y + 32);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

struct CustomDef {
    std::string className;
    ControlKind base = ControlKind::ListView;
    std::string properties;
    CustomDrawCallback callback = nullptr;
};
std::mutex gCustomMutex; // guards gCustom
std::map<int, CustomDef> gCustom;
int gPendingCustom = 0; // GUI thread: the custom number of the list being made

struct CustomItemLook {
    bool set = false;
    int font = 0;
    Colour text = 0, background = 0;
};
CustomItemLook* gCustomLook = nullptr; // GUI thread: the item being asked about (event 316)

class ListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::endRemoveRows;
    using QAbstractTableModel::endResetModel;
    std::vector<ListColumn> columns;
    std::vector<Row> rows;
    KeyTable keys; // the rows' sort keys
    bool frozen = false;
    long evenBg = -1, oddBg = -1;
    int imageList = -1;
    int rowHint = 0; // the rows the last fill said it would bring

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(columns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        size_t r = static_cast<size_t>(index.row()), c = static_cast<size_t>(index.column());
        if (r >= rows.size())
            return {};
        const Row& row = rows[r];
        switch (role) {
        case Qt::DisplayRole:
            if (c >= row.cells.size())
                return QString();
            return toQt(row.keyCount ? cellText(row, keys, c) : row.cells[c]);
        case Qt::TextAlignmentRole: {
            int a = c < columns.size() ? columns[c].align : 0;
            return QVariant::fromValue(Qt::AlignVCenter | (a == 1 ? Qt::AlignHCenter : a == 2 ? Qt::AlignRight : Qt::AlignLeft));
        }
        case Qt::ForegroundRole:
            if (row.foreground >= 0) {
                // a row of its own colours reads on its ground
                const QColor ink = qcolour(static_cast<Colour>(row.foreground));
                if (row.background >= 0)
                    return readableOn(ink, qcolour(static_cast<Colour>(row.background)));
                if (evenBg >= 0 && oddBg >= 0)
                    return readableOn(ink, qcolour(static_cast<Colour>(r % 2 == 0 ? evenBg : oddBg)));
                return ink;
            }
            return {};
        case Qt::BackgroundRole:
            if (row.background >= 0)
                return qcolour(static_cast<Colour>(row.background));
            if (evenBg >= 0 && oddBg >= 0)
                return qcolour(static_cast<Colour>(r % 2 == 0 ? evenBg : oddBg));
            return {};
        case Qt::DecorationRole:
            if (imageList >= 0 && c < row.images.size() && row.images[c] >= 0)
                if (auto img = imageListImage(imageList, row.images[c]))
                    return *img;
            return {};
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns.size()))
            return {};
        if (role == Qt::DisplayRole)
            return toQt(columns[static_cast<size_t>(section)].title);
        if (role == Qt::TextAlignmentRole) {
            int a = columns[static_cast<size_t>(section)].align;
            return QVariant::fromValue(Qt::AlignVCenter | (a == 1 ? Qt::AlignHCenter : a == 2 ? Qt::AlignRight : Qt::AlignLeft));
        }
        return {};
    }

    void freeze()
    {
        if (frozen)
            return;
        beginResetModel();
        frozen = true;
    }
    void thaw()
    {
        if (!frozen)
            return;
        frozen = false;
        endResetModel();
    }
    void resetAll()
    {
        if (frozen)
            return;
        beginResetModel();
        endResetModel();
    }
    void rowChanged(int r)
    {
        if (!frozen && r >= 0 && r < rowCount() && columnCount() > 0)
            emit dataChanged(index(r, 0), index(r, columnCount() - 1));
    }
    void appendRow(Row row)
    {
        if (frozen) {
            rows.push_back(std::move(row));
            return;
        }
        int n = rowCount();
        beginInsertRows({}, n, n);
        rows.push_back(std::move(row));
        endInsertRows();
    }
    void setColumns(std::vector<ListColumn> cols)
    {
        if (!frozen)
            beginResetModel();
        columns = std::move(cols);
        if (!frozen)
            endResetModel();
    }
};

class ListHeader : public QHeaderView {
public:
    explicit ListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
    {
        setSectionsMovable(false);
        setHighlightSections(false);
        setStretchLastSection(false);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // a column is as wide as its width in kit units says, narrow icon
        // columns too: the style's least section width (about 26 pixels) would
        // widen every column of two or three units and push the last ones out
        setMinimumSectionSize(1);
    }
    std::optional<HeaderLook> look; // set through setLook

    void setLook(std::optional<HeaderLook> given)
    {
        look = std::move(given);
        if (!look)
            return;
        lookFont_ = QFont(drawnFamily(toQt(look->face)));
        lookFont_.setPixelSize(std::max(6, look->pixelHeight));
        lookFont_.setBold(look->bold);
        lookHeight_ = QFontMetrics(lookFont_).height() + 10;
    }
    QFont lookFont() const { return lookFont_; }
    static QRect titleRect(const QRect& rect, int align)
    {
        return align == 1 ? rect.adjusted(2, 0, -2, 0) : align == 2 ? rect.adjusted(2, 0, -6, 0) : rect.adjusted(6, 0, -2, 0);
    }
    // The look's font, a pixel or a few smaller when the title needs it to fit.
    QFont fittedFont(const QString& title, int room) const
    {
        QFont f = lookFont();
        const int least = std::max(6, look->pixelHeight - 3);
        while (f.pixelSize() > least && QFontMetrics(f).elidedText(title, Qt::ElideRight, std::max(0, room)) != title)
            f.setPixelSize(f.pixelSize() - 1);
        return f;
    }
    // True when the section's title is drawn cut short.
    bool titleCut(int logical) const
    {
        const QString title = model() ? model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
        if (title.isEmpty() || isSectionHidden(logical) || sectionSize(logical) <= 0)
            return false;
        int a = 0;
        QFont f = font();
        int room = sectionSize(logical) - 8;
        if (look) {
            a = logical < static_cast<int>(look->aligns.size()) ? look->aligns[static_cast<size_t>(logical)] : 0;
            room = titleRect(QRect(0, 0, sectionSize(logical), 10), a).width();
            f = fittedFont(title, room);
        }
        return QFontMetrics(f).elidedText(title, Qt::ElideRight, std::max(0, room)) != title;
    }
    // With a look of its own the header is as high as the look's font says,
    // whatever its titles: they are not measured one by one, as the toolkit's
    // own hint does on every call after a change of the titles, their count
    // or the font (the tree view asks for it on each change of its geometry).
    // Its width is the columns' length then; nothing lays the header out by it.
    QSize sizeHint() const override
    {
        if (look)
            return QSize(length(), lookHeight_);
        return QHeaderView::sizeHint();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (look) {
            QPainter p(viewport());
            p.fillRect(viewport()->rect(), qcolour(look->back));
        }
        QHeaderView::paintEvent(e);
        // past the last column the style draws its own empty header: the
        // look's ground goes on to the header's end instead
        if (const int end = length() - offset(); look && end < viewport()->width()) {
            QPainter p(viewport());
            p.fillRect(QRect(end, 0, viewport()->width() - end, viewport()->height()), qcolour(look->back));
        }
    }
    void paintSection(QPainter* p, const QRect& rect, int logical) const override
    {
        if (!look) {
            QHeaderView::paintSection(p, rect, logical);
            return;
        }
        p->save();
        p->fillRect(rect, qcolour(look->fill));
        p->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), qcolour(look->divider));
        int a = logical >= 0 && logical < static_cast<int>(look->aligns.size()) ? look->aligns[static_cast<size_t>(logical)] : 0;
        const QRect tr = titleRect(rect, a);
        QString title = model() ? model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
        QFont f = fittedFont(title, tr.width());
        p->setFont(f);
        p->setPen(qcolour(look->text));
        title = QFontMetrics(f).elidedText(title, Qt::ElideRight, std::max(0, tr.width()));
        p->drawText(tr, Qt::TextSingleLine | Qt::AlignVCenter |
                            (a == 1 ? Qt::AlignHCenter : a == 2 ? Qt::AlignRight : Qt::AlignLeft), title);
        p->restore();
    }

private:
    QFont lookFont_;     // the look's font, made once for the look
    int lookHeight_ = 0; // the header's height with the look
};

// What a cell's size follows from: its text, picture and alignment, and the
// view's font and options for it (the list's cells have no check box, font or
// size of their own).
struct CellSizeKey {
    QString text;
    QFont font;
    qint64 picture = 0;
    QSize pictureSize;
    int alignment = 0;
    int features = 0;
    int width = 0;
    bool operator==(const CellSizeKey& o) const
    {
        return text == o.text && picture == o.picture && pictureSize == o.pictureSize && alignment == o.alignment &&
               features == o.features && width == o.width && font == o.font;
    }
};
size_t qHash(const CellSizeKey& k, size_t seed = 0) noexcept
{
    return qHashMulti(seed, k.text, k.font, k.picture, k.alignment, k.features, k.width);
}

class ListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int rowHeight = 0;
    bool sizingColumn = false; // a column sizes to its contents (its divider double-clicked)
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // With the rows' height fixed, the view asks a cell's size only for
        // that height (the columns' widths are the program's): the answer
        // is the row's height, whatever the text, and no text is laid out.
        // A column sized to its contents still measures its cells' texts.
        if (rowHeight > 0 && !sizingColumn)
            return QSize(std::max(0, o.rect.width()), rowHeight);
        // The view asks the first row's cells their sizes at every layout
        // (a fill, a sort, a thaw, a scroll to a row), and laying out their
        // texts is the dearest part of a list's first showing: each size is
        // worked out once and kept for the same cell ingredients.
        const QVariant picture = i.data(Qt::DecorationRole);
        CellSizeKey key{i.data(Qt::DisplayRole).toString(),
                        o.font,
                        picture.isNull() ? 0 : picture.value<QImage>().cacheKey(),
                        o.decorationSize,
                        i.data(Qt::TextAlignmentRole).toInt(),
                        static_cast<int>(o.features),
                        o.rect.width()};
        if (const auto found = sizes_.constFind(key); found != sizes_.constEnd())
            return withRowHeight(*found);
        const QSize s = QStyledItemDelegate::sizeHint(o, i);
        if (sizes_.size() >= kKeptSizes)
            sizes_.clear();
        sizes_.insert(std::move(key), s);
        return withRowHeight(s);
    }
    // The view's look changed: every size is worked out anew.
    void forgetSizes() { sizes_.clear(); }

private:
    static constexpr qsizetype kKeptSizes = 4096;
    QSize withRowHeight(QSize s) const
    {
        if (rowHeight > 0)
            s.setHeight(rowHeight);
        return s;
    }
    mutable QHash<CellSizeKey, QSize> sizes_;
};

class ListView : public QTreeView {
public:
    ListView(std::string form, int id, QWidget* parent) : QTreeView(parent), form_(std::move(form)), id_(id)
    {
        model_ = new ListModel;
        model_->setParent(this);
        header_ = new ListHeader(this);
        setHeader(header_);
        delegate_ = new ListDelegate(this);
        setItemDelegate(delegate_);
        setModel(model_);
        // the tree view takes the header's clickable sections back on taking
        // the header (it clicks to sort only by itself): a click on a column
        // title is the program's to sort
        header_->setSectionsClickable(true);
        setRootIsDecorated(false);
        setItemsExpandable(false);
        setUniformRowHeights(true);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setAllColumnsShowFocus(true);
        setTextElideMode(Qt::ElideRight);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        QObject::connect(header_, &QHeaderView::sectionClicked, this, [this](int logical) {
            if (!silent())
                deliverIfCurrent(EvChange, logical);
        });
        QObject::connect(this, &QTreeView::clicked, this, [this](const QModelIndex& i) {
            clickedColumn = i.column();
            clickedOffset = pressedAt.x() - visualRect(i).x();
            deliverIfCurrent(EvListClick, i.row());
        });
        QObject::connect(this, &QTreeView::doubleClicked, this,
                         [this](const QModelIndex& i) { deliverIfCurrent(EvDoubleClick, i.row()); });
        // the trailing filler column follows the rows, the other columns and the list's width
        QObject::connect(model_, &QAbstractItemModel::modelReset, this, [this] { fitFillerSoon(); });
        QObject::connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { fitFillerSoon(); });
        QObject::connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { fitFillerSoon(); });
        QObject::connect(model_, &QAbstractItemModel::dataChanged, this, [this] { fitFillerSoon(); });
        QObject::connect(header_, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
            if (fitting)
                return;
            if (logical == model_->columnCount() - 1)
                fillerWanted = size;
            if (logical == widenedColumn)
                widenedColumn = -1; // its width is the one given now
            fitFillerSoon();
        });
    }

    ListModel* model_;
    ListHeader* header_;
    ListDelegate* delegate_;
    int fillerWanted = -1;   // the last column's own width (its units', or as the program set it)
    bool fitPending = false; // a fit of the last column is queued
    bool fitting = false;    // the fit itself resizes the last column
    int widenedColumn = -1;  // the column widened to the list's edge (-1: none), and its own width
    int widenedWanted = 0;
    bool ownerDraw = false;
    bool customDraw = false;
    int clickedColumn = -1;
    int clickedOffset = -1;
    QPoint pressedAt;       // where the last button press was, in the viewport
    int pendingSelect = -2; // a selection asked for while redrawing was off
    std::vector<ColumnSort> columnSorts; // by column; columns past its end sort as text
    bool sizeEvents = false; // 125 and 102 on every change of size
    bool tellingSize = false; // between the 125 and the end of the 102
    bool holdAsked = false;   // the program asked to hold the painting during the telling
    int heldTellings = 0;     // tellings with the painting held (tests take them)
    QSize toldSize;           // the size last told

    void mousePressEvent(QMouseEvent* e) override
    {
        pressedAt = e->position().toPoint();
        QTreeView::mousePressEvent(e);
    }
    // A column sized to its contents (a double click on its divider): its
    // cells' texts are measured, the rows' height fixed or not.
    int sizeHintForColumn(int column) const override
    {
        const bool was = delegate_->sizingColumn;
        delegate_->sizingColumn = true;
        const int w = QTreeView::sizeHintForColumn(column);
        delegate_->sizingColumn = was;
        return w;
    }

    void applyColumns(const std::string& header)
    {
        model_->setColumns(parseListColumns(header));
        applyWidths();
    }
    void applyWidths()
    {
        for (int c = 0; c < model_->columnCount(); ++c) {
            double w = model_->columns[static_cast<size_t>(c)].width;
            header_->resizeSection(c, w >= 0 ? columnsToPixels(w) : columnsToPixels(8));
        }
        const int last = model_->columnCount() - 1;
        fillerWanted = last >= 0 ? header_->sectionSize(last) : 0;
        widenedColumn = -1;
        fitFiller();
    }
    // A last column without a title and without text in any row only carries
    // the header to the right: it takes no more than the room the other
    // columns leave (up to its own width), so that it never makes the list
    // scroll sideways nor pushes the titled columns out of sight.
    int fillerColumn() const
    {
        const int last = model_->columnCount() - 1;
        if (last < 1)
            return -1;
        const std::string& title = model_->columns[static_cast<size_t>(last)].title;
        if (title.find_first_not_of(' ') != std::string::npos)
            return -1;
        for (const Row& row : model_->rows)
            if (static_cast<size_t>(last) < row.cells.size() && !cellText(row, model_->keys, static_cast<size_t>(last)).empty())
                return -1;
        return last;
    }
    void fitFiller()
    {
        fitPending = false;
        const int last = model_->columnCount() - 1;
        if (last < 0)
            return;
        fitting = true;
        if (widenedColumn >= 0 && widenedColumn <= last)
            header_->resizeSection(widenedColumn, widenedWanted);
        widenedColumn = -1;
        int width = fillerWanted;
        if (fillerColumn() == last) {
            int others = 0;
            for (int c = 0; c < last; ++c)
                if (!header_->isSectionHidden(c))
                    others += header_->sectionSize(c);
            width = std::min(fillerWanted, std::max(0, viewport()->width() - others));
        }
        if (width >= 0 && header_->sectionSize(last) != width)
            header_->resizeSection(last, width);
        wholeColumnsAtEdge();
        fitting = false;
    }
    // Before the window's first paint: the fit made now when one waits, and
    // what the tree view leaves to its next turn (timers of no delay: the
    // scroll ranges and the repaint of resized columns, a repaint of rows)
    // done now too, so that the first paint is the last. Left to the next
    // turn, the resized columns' repaint paints the rows a second time.
    void settleNow()
    {
        if (fitPending)
            fitFiller();
        if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance(thread()))
            for (const QAbstractEventDispatcher::TimerInfo& t : loop->registeredTimers(this))
                if (t.interval == 0) {
                    QTimerEvent due(t.timerId);
                    timerEvent(&due);
                }
        updateGeometries();
    }
    // The first text of column `col` (its title or a cell's) that the right
    // edge of the rows' area at `edge` cuts, the list scrolled to its left
    // (a text stands 4 pixels in from the side it keeps to); "" for none.
    std::string textCutAt(int col, int edge) const
    {
        const int size = header_->sectionSize(col);
        const int left = header_->sectionPosition(col);
        if (header_->isSectionHidden(col) || size <= 0 || left >= edge || left + size <= edge)
            return {};
        const int align = model_->columns[static_cast<size_t>(col)].align;
        const auto crosses = [&](const QString& t, const QFontMetrics& m) {
            if (t.trimmed().isEmpty())
                return false;
            const int w = std::min(m.horizontalAdvance(t), size - 8);
            const int from = align == 1 ? left + (size - w) / 2 : align == 2 ? left + size - 4 - w : left + 4;
            return from < edge && from + w > edge;
        };
        const std::string& title = model_->columns[static_cast<size_t>(col)].title;
        const QFontMetrics titles(header_->look ? header_->lookFont() : header_->font());
        if (!isHeaderHidden() && crosses(toQt(title), titles))
            return title;
        const QFontMetrics fm(font());
        for (int r = 0; r < std::min(model_->rowCount(), 400); ++r)
            if (const QString t = shownPart(model_->data(model_->index(r, col), Qt::DisplayRole).toString());
                crosses(t, fm))
                return fromQt(t);
        return {};
    }
    // True when column `col`, begun within the rows' area and run on past
    // its right edge at `edge`, shows its title and every text whole before
    // that edge, the list scrolled to its left: what lies past the edge is
    // only the column's empty end (a text stands 4 pixels in from the side
    // it keeps to).
    bool textsWholeBefore(int col, int edge) const
    {
        const int size = header_->sectionSize(col);
        const int left = header_->sectionPosition(col);
        if (header_->isSectionHidden(col) || size <= 0 || left >= edge)
            return false;
        const int align = model_->columns[static_cast<size_t>(col)].align;
        const auto whole = [&](const QString& t, const QFontMetrics& m) {
            if (t.trimmed().isEmpty())
                return true;
            const int w = std::min(m.horizontalAdvance(t), size - 8);
            const int from = align == 1 ? left + (size - w) / 2 : align == 2 ? left + size - 4 - w : left + 4;
            return from + w <= edge;
        };
        const std::string& title = model_->columns[static_cast<size_t>(col)].title;
        const QFontMetrics titles(header_->look ? header_->lookFont() : header_->font());
        if (!isHeaderHidden() && !whole(toQt(title), titles))
            return false;
        const QFontMetrics fm(font());
        for (int r = 0; r < std::min(model_->rowCount(), 400); ++r)
            if (!whole(shownPart(model_->data(model_->index(r, col), Qt::DisplayRole).toString()), fm))
                return false;
        return true;
    }
    // A list wider than it shows opens on whole columns: the column whose
    // text its right edge would cut a little way in starts just out of sight,
    // the column before it taking the room (a cut title or figure reads as
    // another one; a column whose texts all show stays in sight).
    // A column cut further in (a long text the owner reads as far as it
    // shows) stays as it is, and so does a list's first column.
    void wholeColumnsAtEdge()
    {
        const int edge = viewport()->width();
        int before = -1;
        for (int p = 0; p < model_->columnCount(); ++p) {
            const int c = header_->logicalIndex(p);
            const int size = header_->sectionSize(c);
            if (header_->isSectionHidden(c) || size <= 0)
                continue;
            const int left = header_->sectionPosition(c);
            if (left >= edge)
                return;
            if (left + size > edge) {
                const int shown = edge - left;
                if (before >= 0 && shown <= std::min(kWidenedAtMost, edge / 4) && !textCutAt(c, edge).empty()) {
                    widenedColumn = before;
                    widenedWanted = header_->sectionSize(before);
                    header_->resizeSection(before, widenedWanted + shown);
                }
                return;
            }
            before = c;
        }
    }
    // The fit runs once the present change is over (rows added one by one,
    // a resize, the vertical scroll bar coming or going).
    void fitFillerSoon()
    {
        if (fitPending)
            return;
        fitPending = true;
        // (a fit already made, the window settling before its first paint, is not made twice)
        QTimer::singleShot(0, this, [this] {
            if (fitPending)
                fitFiller();
        });
    }
    void measureRows()
    {
        if (!ownerDraw)
            return;
        OwnerMeasure m;
        m.item = 0;
        m.width = header_->length();
        // (the proposed height measured only when the program reads it or answers none)
        setRowHeight(deliverMeasure(form_, id_, m, [this] { return fontMetrics().height() + 4; }));
    }
    void setRowHeight(int px)
    {
        delegate_->rowHeight = px;
        // uniform rows: the view takes the height from the first row again
        model_->resetAll();
    }
    int rowHeightNow() const
    {
        if (delegate_->rowHeight > 0)
            return delegate_->rowHeight;
        return std::max(fontMetrics().height() + 4, 16);
    }
    int headerHeightNow() const { return header_->isHidden() ? 0 : header_->sizeHint().height(); }

    void deliverIfCurrent(int event, int value)
    {
        if (silent())
            return;
        Form* f = findForm(form_);
        Control* c = f && !f->closing ? findControl(*f, id_) : nullptr;
        if (c && c->widget == this)
            deliver(form_, id_, event, value, 0);
    }

protected:
    // A list not shown has no row to repaint for its new current row: the
    // tree view would find the rows' places for it, laying out every row
    // after each fill or sort, where its first showing lays them out once
    // (and brings the current row into sight).
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        if (!isVisible()) {
            QAbstractItemView::currentChanged(current, previous);
            return;
        }
        QTreeView::currentChanged(current, previous);
    }
    // the cells' kept sizes belong to the look they were worked out in
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange)
            delegate_->forgetSizes();
        QTreeView::changeEvent(e);
    }
    // The size told to the program: 125 (where it may hold the painting),
    // then 102; the painting held comes back with one repaint. Only the
    // list's own resizes count (its rows area's come to resizeEvent too).
    bool event(QEvent* e) override
    {
        const bool taken = QTreeView::event(e);
        if (e->type() == QEvent::Resize)
            tellSize();
        return taken;
    }

    void tellSize()
    {
        if (!sizeEvents || tellingSize || silent() || size() == toldSize)
            return;
        Form* f = findForm(form_);
        Control* c = f && !f->closing ? findControl(*f, id_) : nullptr;
        if (!c || c->widget != this)
            return;
        toldSize = size();
        const std::string form = form_;
        const int id = id_;
        QPointer<ListView> self(this);
        tellingSize = true;
        holdAsked = false;
        deliver(form, id, EvSizing, (height() << 16) | (width() & 0xFFFF), 0);
        if (self && holdAsked) {
            setUpdatesEnabled(false);
            ++heldTellings;
        }
        if (self && findControl(form, id) == c && c->widget == this)
            deliver(form, id, EvSize, 0, 0);
        if (!self)
            return;
        tellingSize = false;
        if (holdAsked) {
            holdAsked = false;
            setUpdatesEnabled(true); // one repaint of the whole list
            viewport()->update();
        }
    }

    bool viewportEvent(QEvent* e) override
    {
        // a new width of the rows' area (the list resized, its vertical bar come or gone)
        if (e->type() == QEvent::Resize)
            fitFillerSoon();
        return QTreeView::viewportEvent(e);
    }
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!ownerDraw && !customDraw) {
            QTreeView::drawRow(painter, option, index);
            return;
        }
        const int row = index.row();
        const QRect r = option.rect;
        const bool selected = selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
        if (customDraw) {
            paintCustomRow(painter, r, row, selected);
            return;
        }
        // the row's cells stand where the header's columns stand: a list
        // scrolled sideways draws its row from the first column's place
        const int scrolled = header_->offset();
        painter->save();
        painter->translate(r.left() - scrolled, r.top());
        painter->setClipRect(QRect(0, 0, std::max(r.width() + scrolled, header_->length()), r.height()));
        int w = std::max(header_->length(), viewport()->width() + scrolled);
        PainterSurface surface(*painter, w, r.height());
        OwnerDrawItem item;
        item.surface = &surface;
        item.item = row;
        item.width = w;
        item.height = r.height();
        item.selected = selected;
        item.focus = hasFocus() && currentIndex().row() == row;
        item.disabled = !isEnabled();
        item.grayed = !isEnabled();
        deliverOwnerDraw(form_, id_, item);
        painter->restore();
    }

    void paintCustomRow(QPainter* painter, const QRect& r, int row, bool selected) const
    {
        DrawingFor scope(form_, id_);
        Control* c = findControl(form_, id_);
        CustomDef def;
        {
            std::lock_guard lock(gCustomMutex);
            auto it = c ? gCustom.find(c->customNumber) : gCustom.end();
            if (it != gCustom.end())
                def = it->second;
        }
        CustomItemLook look;
        look.font = c ? c->font : 0;
        look.text = fromQColour(palette().color(QPalette::Text));
        look.background = fromQColour(palette().color(QPalette::Base));
        if (def.callback) {
            CustomItemLook* saved = gCustomLook;
            gCustomLook = &look;
            std::string form = form_;
            int control = id_, event = EvCustomDrawItem, value = row, result = 0;
            def.callback(form, control, event, value, result);
            gCustomLook = saved;
        }
        painter->save();
        QColor bg = selected ? palette().color(QPalette::Highlight) : qcolour(look.background);
        QColor fg = selected ? palette().color(QPalette::HighlightedText) : qcolour(look.text);
        painter->fillRect(QRect(r.left(), r.top(), std::max(r.width(), header_->length()), r.height()), bg);
        painter->setFont(fontFor(look.font));
        painter->setPen(fg);
        int x = r.left() - horizontalScrollBar()->value();
        for (int p = 0; p < model_->columnCount(); ++p) {
            int col = header_->logicalIndex(p);
            int w = header_->sectionSize(col);
            QRect cell(x + 4, r.top(), w - 8, r.height());
            int a = model_->columns[static_cast<size_t>(col)].align;
            QString t = model_->data(model_->index(row, col), Qt::DisplayRole).toString();
            const QString whole = t;
            t = painter->fontMetrics().elidedText(t, Qt::ElideRight, std::max(0, cell.width()));
            if (t != whole)
                noteElided(fromQt(whole));
            if (drawnTextsWanted() && !t.trimmed().isEmpty() && cell.width() > 0)
                noteDrawnText({fromQt(t), fg, bg, largeText(painter->font()), false, false,
                               QRect(header_->sectionPosition(col), 0, w, r.height()), QRect()});
            painter->drawText(cell, Qt::TextSingleLine | Qt::AlignVCenter |
                                        (a == 1 ? Qt::AlignHCenter : a == 2 ? Qt::AlignRight : Qt::AlignLeft), t);
            x += w;
        }
        painter->restore();
    }

public:
    const std::string& form() const { return form_; }
    int id() const { return id_; }

    // Draws the row as the list draws it, its first column at the painter's
    // left edge, whatever the list's sideways scroll.
    void drawRowOnto(QPainter& painter, int row, int width, int height) const
    {
        QStyleOptionViewItem option;
        option.initFrom(this);
        option.rect = QRect(header_->offset(), 0, width, height); // the row draws itself scrolled by the offset
        drawRow(&painter, option, model_->index(row, 0));
    }

private:
    std::string form_;
    int id_;
};

ListView* listOf(const std::string& form, int id)
{
    Control* c = findControl(form, id);
    return c && c->kind == ControlKind::ListView && c->widget ? static_cast<ListView*>(c->widget.data()) : nullptr;
}

// Runs on the GUI thread (queued from a worker).
void onList(const std::string& form, int id, std::function<void(ListView&)> act)
{
    onGui([=] {
        if (ListView* v = listOf(form, id))
            act(*v);
    });
}

// Runs at once on the GUI thread, or from a worker on the GUI thread and waits
// for it (act may hold references to the caller's values).
void onListNow(const std::string& form, int id, const std::function<void(ListView&)>& act)
{
    if (isGuiThreadNow()) {
        if (ListView* v = listOf(form, id))
            act(*v);
        return;
    }
    readOnGui<bool>([&] {
        if (ListView* v = listOf(form, id))
            act(*v);
        return true;
    });
}

template <class R>
R readList(const std::string& form, int id, R none, const std::function<R(ListView&)>& read)
{
    return readOnGui<R>([&] {
        ListView* v = listOf(form, id);
        return v ? read(*v) : none;
    });
}

LoadTexts gLoadTexts;

} // namespace

LoadTexts& loadTexts()
{
    return gLoadTexts;
}

bool fitListViewNow(QWidget* w)
{
    auto* v = dynamic_cast<ListView*>(w);
    if (!v)
        return false;
    v->settleNow();
    return true;
}

QWidget* makeListView(Form& form, Control& control, const std::string& text)
{
    auto* v = new ListView(form.name, control.id, form.window);
    control.customNumber = gPendingCustom;
    gPendingCustom = 0;
    {
        Silent quiet;
        v->applyColumns(text);
    }
    if (control.customNumber) {
        CustomDef def;
        {
            std::lock_guard lock(gCustomMutex);
            auto it = gCustom.find(control.customNumber);
            if (it != gCustom.end())
                def = it->second;
        }
        if (def.callback) {
            std::string name = form.name;
            int id = control.id, event = EvCustomDrawAsk, value = 0, result = 0;
            def.callback(name, id, event, value, result);
            v->customDraw = result != 0;
        }
    }
    return v;
}

bool extraKindText(Control& c, std::string& out)
{
    if (c.kind == ControlKind::RichText && c.widget) {
        out = fromQt(static_cast<QTextEdit*>(c.widget.data())->toPlainText());
        return true;
    }
    if (c.kind != ControlKind::ListView || !c.widget)
        return false;
    auto* v = static_cast<ListView*>(c.widget.data());
    int r = v->currentIndex().isValid() ? v->currentIndex().row() : -1;
    out = r >= 0 && r < static_cast<int>(v->model_->rows.size()) ? cellText(v->model_->rows[static_cast<size_t>(r)], v->model_->keys, 0)
                                                                 : std::string();
    return true;
}

std::vector<std::string> headerTitlesCut(QWidget* view)
{
    std::vector<std::string> out;
    auto* v = dynamic_cast<ListView*>(view);
    if (!v || v->isHeaderHidden() || !v->model())
        return out;
    for (int i = 0; i < v->header_->count(); ++i)
        if (v->header_->titleCut(i))
            out.push_back(v->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    return out;
}

// The room the item delegate leaves a cell's text: its focus-frame margin
// on both sides; the rows drawn by the kit's own painter keep 4 a side.
static int cellTextMargin(const ListView& v)
{
    return v.customDraw ? 8 : 2 * (v.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &v) + 1);
}

// The font a list's cells are drawn in.
static QFont cellFont(const ListView& v)
{
    if (v.customDraw)
        if (Control* c = findControl(v.form(), v.id()))
            return fontFor(c->font);
    return v.font();
}

std::vector<std::string> cellTextsCut(QWidget* view)
{
    std::vector<std::string> out;
    auto* v = dynamic_cast<ListView*>(view);
    if (!v || v->ownerDraw || !v->model())
        return out;
    const int margin = cellTextMargin(*v);
    const QFontMetrics fm(cellFont(*v));
    // a long list is judged by its first rows: every row shares its columns
    const int rows = std::min(v->model_->rowCount(), 400);
    for (int col = 0; col < v->model_->columnCount(); ++col) {
        const int width = v->header_->sectionSize(col);
        if (v->header_->isSectionHidden(col) || width <= margin)
            continue;
        for (int r = 0; r < rows; ++r) {
            const QModelIndex i = v->model_->index(r, col);
            const QString t = v->model_->data(i, Qt::DisplayRole).toString();
            if (t.isEmpty())
                continue;
            int room = width - margin;
            if (!v->model_->data(i, Qt::DecorationRole).isNull())
                room -= v->iconSize().width() > 0 ? v->iconSize().width() + 4 : 20;
            // a list that wraps its cells shows a text whole on the lines of its row
            const QRect wrapped = fm.boundingRect(QRect(0, 0, std::max(1, room), 1 << 20), Qt::TextWordWrap, t);
            const bool cut = v->wordWrap() ? wrapped.height() > v->rowHeightNow() : fm.horizontalAdvance(t) > room;
            if (cut) {
                out.push_back(v->model_->columns[static_cast<size_t>(col)].title + ": " + t.toStdString());
                break;
            }
        }
    }
    return out;
}

std::vector<std::string> cellTextsCutAtEdge(QWidget* view)
{
    std::vector<std::string> out;
    auto* v = dynamic_cast<ListView*>(view);
    if (!v || !v->model())
        return out;
    // the list as it opens, scrolled to its left
    const int edge = v->viewport()->width();
    for (int col = 0; col < v->model_->columnCount(); ++col)
        if (const std::string cut = v->textCutAt(col, edge); !cut.empty())
            out.push_back(v->model_->columns[static_cast<size_t>(col)].title + ": " + cut +
                          " (cut by the list's right edge, " + std::to_string(edge - v->header_->sectionPosition(col)) +
                          " of " + std::to_string(v->header_->sectionSize(col)) + " pixels in sight)");
    return out;
}

// The most columns of a list that shows them all in its width by design.
constexpr int kShortListColumns = 12;

std::vector<std::string> columnsPastEdge(QWidget* view)
{
    std::vector<std::string> out;
    auto* v = dynamic_cast<ListView*>(view);
    if (!v || !v->model() || !v->isVisible())
        return out;
    // the list as it opens, scrolled to its left; a column of no title and
    // no text (a filler) may run on past the edge
    const int edge = v->viewport()->width();
    // a table of more columns than a line of figures (a report of twenty or
    // forty columns) is read by scrolling across, as designed; a short list
    // (a lineup's eleven columns) that hides its last few past the edge is cut
    int shownColumns = 0;
    for (int col = 0; col < v->model_->columnCount(); ++col)
        shownColumns += v->header_->isSectionHidden(col) ? 0 : 1;
    if (shownColumns > kShortListColumns)
        return out;
    const int rows = std::min(v->model_->rowCount(), 400);
    for (int p = 0; p < v->model_->columnCount(); ++p) {
        const int col = v->header_->logicalIndex(p);
        const int size = v->header_->sectionSize(col);
        const int left = v->header_->sectionPosition(col);
        // a column the edge cuts within a text is told as that cut; a column
        // whose title and texts all show before the edge needs no scrolling
        // (only its empty end lies past it)
        if (v->header_->isSectionHidden(col) || size <= 0 || left + size <= edge + 1 || !v->textCutAt(col, edge).empty() ||
            v->textsWholeBefore(col, edge))
            continue;
        const std::string& title = v->model_->columns[static_cast<size_t>(col)].title;
        bool texted = !QString::fromStdString(title).trimmed().isEmpty();
        for (int r = 0; r < rows && !texted; ++r)
            texted = !shownPart(v->model_->data(v->model_->index(r, col), Qt::DisplayRole).toString()).trimmed().isEmpty();
        if (texted)
            out.push_back(title + " (" + std::to_string(std::max(0, edge - left)) + " of " + std::to_string(size) +
                          " pixels in the list's width)");
    }
    return out;
}

bool headerEndUnpainted(QWidget* view)
{
    auto* v = dynamic_cast<ListView*>(view);
    if (!v || v->isHeaderHidden() || !v->header_->look || !v->header_->isVisible())
        return false;
    QWidget* area = v->header_->viewport();
    const int end = v->header_->length() - v->header_->offset();
    if (area->width() - end < 4 || area->height() < 4)
        return false;
    const QImage img = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = img.devicePixelRatio();
    const QRect past(static_cast<int>((end + 1) * ratio), static_cast<int>(ratio),
                     static_cast<int>((area->width() - end - 2) * ratio),
                     static_cast<int>((area->height() - 2) * ratio));
    const QColor shown = commonestColour(img, past, QColor());
    const QColor back = qcolour(v->header_->look->back);
    return shown.isValid() && (std::abs(shown.red() - back.red()) > 8 || std::abs(shown.green() - back.green()) > 8 ||
                               std::abs(shown.blue() - back.blue()) > 8);
}

std::vector<std::string> totalRowBlanks(QWidget* view)
{
    std::vector<std::string> out;
    auto* v = dynamic_cast<ListView*>(view);
    if (!v || !v->model())
        return out;
    // a count: digits, in groups of three after the first
    static const QRegularExpression count(QStringLiteral("^-?(\\d{1,3}(,\\d{3})+|\\d+)$"));
    const int rows = std::min(v->model_->rowCount(), 400);
    const auto cell = [&](int r, int c) {
        return shownPart(v->model_->data(v->model_->index(r, c), Qt::DisplayRole).toString()).trimmed();
    };
    for (int r = 0; r < rows; ++r) {
        bool total = false;
        for (int c = 0; c < v->model_->columnCount() && !total; ++c) {
            const QString t = cell(r, c).toUpper();
            total = t == QLatin1String("TOTAL") || t == QLatin1String("TOTALS");
        }
        if (!total)
            continue;
        std::string blank;
        int blanks = 0;
        for (int c = 0; c < v->model_->columnCount(); ++c) {
            if (v->header_->isSectionHidden(c) || v->header_->sectionSize(c) <= 0 || !cell(r, c).isEmpty())
                continue;
            // every other row with a text in the list holds a count here
            int counts = 0;
            bool all = true;
            for (int o = 0; o < rows && all; ++o) {
                if (o == r)
                    continue;
                const QString t = cell(o, c);
                if (t.isEmpty()) {
                    bool empty = true; // a row left empty between the others does not count
                    for (int k = 0; k < v->model_->columnCount() && empty; ++k)
                        empty = cell(o, k).isEmpty();
                    all = empty;
                } else if (count.match(t).hasMatch()) {
                    ++counts;
                } else {
                    all = false;
                }
            }
            if (all && counts >= 2 && blanks++ == 0)
                blank = v->model_->columns[static_cast<size_t>(c)].title;
        }
        if (blanks > 0)
            out.push_back(fromQt(cell(r, 0).isEmpty() ? QStringLiteral("TOTAL") : cell(r, 0)) + " row: " + blank +
                          " blank where every row holds a count" +
                          (blanks > 1 ? ", and " + std::to_string(blanks - 1) + " more columns" : std::string()));
    }
    return out;
}

std::vector<ShownText> listViewTexts(QWidget* view)
{
    std::vector<ShownText> out;
    auto* v = dynamic_cast<ListView*>(view);
    if (!v || !v->model())
        return out;
    if (!v->isHeaderHidden()) {
        const QPalette& hp = v->header_->palette();
        const QColor ink = v->header_->look ? qcolour(v->header_->look->text) : hp.color(QPalette::ButtonText);
        const QColor ground = v->header_->look ? qcolour(v->header_->look->fill) : hp.color(QPalette::Button);
        const bool large = largeText(v->header_->look ? v->header_->lookFont() : v->header_->font());
        for (int i = 0; i < v->header_->count(); ++i) {
            const QString title = v->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            if (!title.trimmed().isEmpty() && !v->header_->isSectionHidden(i) && v->header_->sectionSize(i) > 0)
                out.push_back({fromQt(title), ink, ground, large});
        }
    }
    if (v->ownerDraw || v->customDraw)
        return out; // the program's drawing is judged by its drawn texts
    const QPalette& pal = v->palette();
    const bool large = largeText(v->font());
    const int rows = std::min(v->model_->rowCount(), 400);
    for (int r = 0; r < rows; ++r) {
        QString shown;
        for (int col = 0; col < v->model_->columnCount() && shown.isEmpty(); ++col)
            if (!v->header_->isSectionHidden(col))
                if (QString t = v->model_->data(v->model_->index(r, col), Qt::DisplayRole).toString(); !t.trimmed().isEmpty())
                    shown = t;
        if (shown.isEmpty())
            continue;
        const QVariant fg = v->model_->data(v->model_->index(r, 0), Qt::ForegroundRole);
        const QVariant bg = v->model_->data(v->model_->index(r, 0), Qt::BackgroundRole);
        const bool selected = v->selectionModel() && v->selectionModel()->isRowSelected(r, QModelIndex());
        const QColor ink = selected ? pal.color(QPalette::HighlightedText)
                                    : fg.isValid() ? fg.value<QColor>() : pal.color(QPalette::Text);
        const QColor ground = selected ? pal.color(QPalette::Highlight)
                                       : bg.isValid() ? bg.value<QColor>() : pal.color(QPalette::Base);
        out.push_back({fromQt(shown), ink, ground, large});
    }
    return out;
}

bool rowsDrawnByProgram(QWidget* view)
{
    auto* v = dynamic_cast<ListView*>(view);
    return v && (v->ownerDraw || v->customDraw);
}

std::string columnTitleAt(QWidget* view, int x)
{
    auto* v = dynamic_cast<ListView*>(view);
    if (!v)
        return {};
    for (int c = 0; c < v->model_->columnCount(); ++c) {
        const int left = v->header_->sectionPosition(c);
        if (!v->header_->isSectionHidden(c) && x >= left && x < left + v->header_->sectionSize(c))
            return v->model_->columns[static_cast<size_t>(c)].title;
    }
    return {};
}

void drawRowsForCheck(QWidget* view)
{
    auto* v = dynamic_cast<ListView*>(view);
    if (!v || (!v->ownerDraw && !v->customDraw))
        return;
    const int height = v->rowHeightNow();
    const int width = std::max(v->header_->length(), v->viewport()->width());
    if (height <= 0 || width <= 0)
        return;
    QImage row(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int r = 0; r < std::min(v->model_->rowCount(), 400); ++r) {
        row.fill(v->palette().color(QPalette::Base));
        QPainter p(&row);
        p.setRenderHint(QPainter::TextAntialiasing);
        v->drawRowOnto(p, r, width, height);
    }
}

} // namespace detail

using namespace detail;

void lvSetColumns(const std::string& form, int id, const std::string& header)
{
    onList(form, id, [header](ListView& v) { v.applyColumns(header); });
}

int lvColumnCount(const std::string& form, int id)
{
    return readList<int>(form, id, 0, [](ListView& v) { return v.model_->columnCount(); });
}

int lvColumnWidth(const std::string& form, int id, int position)
{
    return readList<int>(form, id, 0, [position](ListView& v) {
        if (position < 0 || position >= v.model_->columnCount())
            return 0;
        return v.header_->sectionSize(v.header_->logicalIndex(position));
    });
}

int lvColumnGivenWidth(const std::string& form, int id, int position)
{
    return readList<int>(form, id, 0, [position](ListView& v) {
        if (position < 0 || position >= v.model_->columnCount())
            return 0;
        const int logical = v.header_->logicalIndex(position);
        return logical == v.widenedColumn ? v.widenedWanted : v.header_->sectionSize(logical);
    });
}

void lvSetColumnWidth(const std::string& form, int id, int column, int pixels)
{
    onList(form, id, [=](ListView& v) {
        if (column >= 0 && column < v.model_->columnCount()) {
            if (column == v.model_->columnCount() - 1)
                v.fillerWanted = std::max(0, pixels);
            v.header_->resizeSection(column, std::max(0, pixels));
            v.fitFillerSoon();
        }
    });
}

int lvColumnTextWidth(const std::string& form, int id, int column)
{
    return readList<int>(form, id, 0, [column](ListView& v) {
        if (column < 0 || column >= v.model_->columnCount())
            return 0;
        const QFontMetrics fm(cellFont(v));
        int widest = 0;
        for (int r = 0; r < v.model_->rowCount(); ++r)
            widest = std::max(widest,
                              fm.horizontalAdvance(v.model_->data(v.model_->index(r, column), Qt::DisplayRole).toString()));
        const int cells = widest > 0 ? widest + cellTextMargin(v) : 0;
        // the title too, as the header draws it (a header of the program's
        // look fits its font to the room, so its titles ask for none)
        const QString title = v.model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const int titled = v.header_->look || title.isEmpty()
                               ? 0
                               : QFontMetrics(v.header_->font()).horizontalAdvance(title) + 8;
        return std::max(cells, titled);
    });
}

std::vector<int> lvColumnOrder(const std::string& form, int id)
{
    return readList<std::vector<int>>(form, id, {}, [](ListView& v) {
        std::vector<int> order;
        for (int p = 0; p < v.model_->columnCount(); ++p)
            order.push_back(v.header_->logicalIndex(p));
        return order;
    });
}

std::string lvColumnTitle(const std::string& form, int id, int column)
{
    return readList<std::string>(form, id, {}, [column](ListView& v) {
        return column >= 0 && column < v.model_->columnCount() ? v.model_->columns[static_cast<size_t>(column)].title
                                                               : std::string();
    });
}

void lvSetColumnTitle(const std::string& form, int id, int column, const std::string& title)
{
    onList(form, id, [=](ListView& v) {
        if (column < 0 || column >= v.model_->columnCount())
            return;
        v.model_->columns[static_cast<size_t>(column)].title = title;
        emit v.model_->headerDataChanged(Qt::Horizontal, column, column);
    });
}

void lvClear(const std::string& form, int id)
{
    onList(form, id, [](ListView& v) {
        if (v.model_->frozen) {
            freeRows(v.model_->rows);
            v.model_->keys.clear();
        } else {
            v.model_->beginResetModel();
            freeRows(v.model_->rows);
            v.model_->keys.clear();
            v.model_->endResetModel();
        }
    });
}

void lvReserve(const std::string& form, int id, int rows)
{
    onList(form, id, [rows](ListView& v) {
        v.model_->rowHint = std::max(0, rows);
        if (rows > 0)
            v.model_->rows.reserve(static_cast<size_t>(rows));
    });
}

int lvRowHint(const std::string& form, int id)
{
    return readList<int>(form, id, 0, [](ListView& v) { return v.model_->rowHint; });
}

void lvSizeEvents(const std::string& form, int id, bool on)
{
    onList(form, id, [on](ListView& v) { v.sizeEvents = on; });
}

void lvDelayRepaint(const std::string& form, int id)
{
    onListNow(form, id, [](ListView& v) {
        if (v.tellingSize)
            v.holdAsked = true;
    });
}

int lvClientWidth(const std::string& form, int id)
{
    return readList<int>(form, id, 0, [](ListView& v) { return v.viewport()->width(); });
}

int lvAddRow(const std::string& form, int id, const std::vector<std::string>& cells)
{
    if (isGuiThreadNow()) {
        ListView* v = listOf(form, id);
        if (!v)
            return -1;
        v->model_->appendRow(Row{cells, -1, -1, {}, 0, 0});
        return static_cast<int>(v->model_->rows.size()) - 1;
    }
    onList(form, id, [cells](ListView& v) { v.model_->appendRow(Row{cells, -1, -1, {}, 0, 0}); });
    return 0;
}

void lvSetRows(const std::string& form, int id, std::vector<std::vector<std::string>> rows)
{
    auto shared = std::make_shared<std::vector<std::vector<std::string>>>(std::move(rows));
    onList(form, id, [shared](ListView& v) {
        bool frozen = v.model_->frozen;
        if (!frozen)
            v.model_->beginResetModel();
        auto& out = v.model_->rows;
        freeRows(out);
        v.model_->keys.clear();
        out.reserve(shared->size());
        for (auto& cells : *shared)
            out.push_back(Row{std::move(cells), -1, -1, {}, 0, 0});
        shared->clear();
        if (!frozen)
            v.model_->endResetModel();
    });
}

void lvDeleteRow(const std::string& form, int id, int row)
{
    onList(form, id, [row](ListView& v) {
        if (row < 0 || row >= static_cast<int>(v.model_->rows.size()))
            return;
        if (!v.model_->frozen)
            v.model_->beginRemoveRows({}, row, row);
        v.model_->rows.erase(v.model_->rows.begin() + row);
        if (!v.model_->frozen)
            v.model_->endRemoveRows();
    });
}

int lvRowCount(const std::string& form, int id)
{
    return readList<int>(form, id, 0, [](ListView& v) { return static_cast<int>(v.model_->rows.size()); });
}

std::string lvCell(const std::string& form, int id, int row, int column)
{
    return readList<std::string>(form, id, {}, [=](ListView& v) -> std::string {
        if (row < 0 || column < 0 || row >= static_cast<int>(v.model_->rows.size()))
            return {};
        return cellText(v.model_->rows[static_cast<size_t>(row)], v.model_->keys, static_cast<size_t>(column));
    });
}

std::vector<std::string> lvColumnCells(const std::string& form, int id, int column)
{
    return readList<std::vector<std::string>>(form, id, {}, [=](ListView& v) {
        std::vector<std::string> cells;
        if (column < 0)
            return cells;
        cells.reserve(v.model_->rows.size());
        for (const Row& row : v.model_->rows)
            cells.push_back(cellText(row, v.model_->keys, static_cast<size_t>(column)));
        return cells;
    });
}

int lvImageList(const std::string& form, int id)
{
    return readList<int>(form, id, -1, [](ListView& v) { return v.model_->imageList; });
}

int lvCellImage(const std::string& form, int id, int row, int column)
{
    return readList<int>(form, id, -1, [=](ListView& v) {
        if (row < 0 || column < 0 || row >= static_cast<int>(v.model_->rows.size()))
            return -1;
        const auto& images = v.model_->rows[static_cast<size_t>(row)].images;
        return column < static_cast<int>(images.size()) ? images[static_cast<size_t>(column)] : -1;
    });
}

void lvSetCell(const std::string& form, int id, int row, int column, const std::string& text)
{
    onList(form, id, [=](ListView& v) {
        if (row < 0 || column < 0 || row >= static_cast<int>(v.model_->rows.size()))
            return;
        Row& r = v.model_->rows[static_cast<size_t>(row)];
        KeyTable& keys = v.model_->keys;
        for (uint32_t i = r.keyAt; i < r.keyAt + r.keyCount; ++i)
            if (keys[i].column == static_cast<size_t>(column)) {
                keys[i] = keys[r.keyAt + r.keyCount - 1]; // the text set replaces the key with it
                --r.keyCount;
                break;
            }
        if (column >= static_cast<int>(r.cells.size()))
            r.cells.resize(static_cast<size_t>(column) + 1);
        r.cells[static_cast<size_t>(column)] = text;
        v.model_->rowChanged(row);
    });
}

std::vector<std::string> lvRow(const std::string& form, int id, int row)
{
    return readList<std::vector<std::string>>(form, id, {}, [row](ListView& v) {
        return row >= 0 && row < static_cast<int>(v.model_->rows.size()) ? rowTexts(v.model_->rows[static_cast<size_t>(row)], v.model_->keys)
                                                                          : std::vector<std::string>();
    });
}

void lvForEachRow(const std::string& form, int id, int firstRow, int lastRow,
                  const std::function<void(int, std::vector<std::string>&)>& visit)
{
    auto act = [=](ListView& v) {
        auto& rows = v.model_->rows;
        int first = std::max(0, firstRow);
        int last = std::min(lastRow, static_cast<int>(rows.size()) - 1);
        for (int r = first; r <= last; ++r) {
            Row& row = rows[static_cast<size_t>(r)];
            keysIntoTexts(row, v.model_->keys);
            visit(r, row.cells);
        }
        if (!v.model_->frozen && last >= first && v.model_->columnCount() > 0)
            emit v.model_->dataChanged(v.model_->index(first, 0), v.model_->index(last, v.model_->columnCount() - 1));
    };
    onListNow(form, id, act);
}

void lvSetSortKeys(const std::string& form, int id, int firstRow, int lastRow, int firstColumn, int lastColumn,
                   const std::function<bool(const std::vector<std::string>& cells)>& skipRow,
                   const std::function<bool(const std::string& cell, double& value)>& cellValue)
{
    auto act = [&](ListView& v) {
        auto& rows = v.model_->rows;
        const int first = std::max(0, firstRow);
        const int last = std::min(lastRow, static_cast<int>(rows.size()) - 1);
        if (firstColumn < 0 || lastColumn < firstColumn)
            return;
        const size_t from = static_cast<size_t>(firstColumn), to = static_cast<size_t>(lastColumn);
        KeyTable& keys = v.model_->keys;
        if (last >= first)
            keys.reserve(keys.size() + static_cast<size_t>(last - first + 1) * (to - from + 1));
        for (int r = first; r <= last; ++r) {
            Row& row = rows[static_cast<size_t>(r)];
            keysIntoTexts(row, keys); // an earlier key stays as text behind the new one
            if (skipRow(row.cells))
                continue;
            row.keyAt = static_cast<uint32_t>(keys.size());
            for (size_t c = from; c <= to && c < row.cells.size(); ++c) {
                double value;
                if (cellValue(row.cells[c], value))
                    keys.push_back(CellKey{c, value});
            }
            row.keyCount = static_cast<uint32_t>(keys.size() - row.keyAt);
        }
        if (!v.model_->frozen && last >= first && v.model_->columnCount() > 0)
            emit v.model_->dataChanged(v.model_->index(first, 0), v.model_->index(last, v.model_->columnCount() - 1));
    };
    onListNow(form, id, act);
}

namespace detail {
namespace {

// Sorts the list's rows by one column, a cell without a key of its own
// sorting as if keyed with its value where cellValue reads one.
void sortRows(ListView& v, int column, bool descending,
              const std::function<bool(const std::string& cell, double& value)>& cellValue)
{
    if (column < 0)
        return;
    auto& rows = v.model_->rows;
    const size_t c = static_cast<size_t>(column);
    int selected = v.currentIndex().isValid() ? v.currentIndex().row() : -1;
    const Row* selectedRow = selected >= 0 && selected < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(selected)] : nullptr;
    // the key a cell sorts by: its own, else the one its value would
    // have, else none
    auto keyFor = [&](const Row& row, double& value) {
        if (const CellKey* k = row.keyCount ? keyOf(row, v.model_->keys, c) : nullptr) {
            value = k->value;
            return true;
        }
        return cellValue && c < row.cells.size() && cellValue(row.cells[c], value);
    };
    // sort by the first 24 bytes of each cell's text (its key written out
    // in front), folded and packed into three numbers (compared as the
    // texts would be), the whole texts only where those are equal and one
    // of them is longer
    struct Entry {
        std::uint64_t a, b, c;
        std::uint32_t length;
        int row;
    };
    auto pack = [](const char* t) {
        std::uint64_t v = 0;
        for (size_t i = 0; i < 8; ++i) {
            unsigned char ch = static_cast<unsigned char>(t[i]);
            if (ch >= 'A' && ch <= 'Z')
                ch = static_cast<unsigned char>(ch + 32);
            v = v << 8 | ch;
        }
        return v;
    };
    auto sortText = [&](const Row& row) {
        std::string out;
        if (c >= row.cells.size())
            return out;
        if (double value = 0; keyFor(row, value)) {
            char key[64];
            out.assign(key, lvWriteSortKey(value, key));
            out += kSortKeyMark;
        }
        return out + row.cells[c];
    };
    std::vector<Entry> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const Row& row = rows[i];
        char head[24 + 64] = {};
        size_t length = 0;
        if (c < row.cells.size()) {
            const std::string& t = row.cells[c];
            size_t n = 0;
            if (double value = 0; keyFor(row, value)) {
                n = lvWriteSortKey(value, head);
                head[n++] = kSortKeyMark;
            }
            length = n + t.size();
            if (n < 24)
                t.copy(head + n, 24 - n);
        }
        order[i] = Entry{pack(head), pack(head + 8), pack(head + 16), static_cast<std::uint32_t>(length),
                         static_cast<int>(i)};
    }
    std::stable_sort(order.begin(), order.end(), [&](const Entry& x, const Entry& y) {
        int o;
        if (x.a != y.a)
            o = x.a < y.a ? -1 : 1;
        else if (x.b != y.b)
            o = x.b < y.b ? -1 : 1;
        else if (x.c != y.c)
            o = x.c < y.c ? -1 : 1;
        else if (x.length <= 24 && y.length <= 24)
            o = x.length == y.length ? 0 : (x.length < y.length ? -1 : 1);
        else
            o = textOrder(sortText(rows[static_cast<size_t>(x.row)]), sortText(rows[static_cast<size_t>(y.row)]));
        return descending ? o > 0 : o < 0;
    });
    int newSelected = -1;
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        if (selectedRow == &rows[static_cast<size_t>(order[i].row)])
            newSelected = static_cast<int>(i);
        sorted.push_back(std::move(rows[static_cast<size_t>(order[i].row)]));
    }
    if (!v.model_->frozen)
        emit v.model_->layoutAboutToBeChanged();
    rows = std::move(sorted);
    if (!v.model_->frozen) {
        emit v.model_->layoutChanged();
        Silent quiet;
        if (newSelected >= 0)
            v.setCurrentIndex(v.model_->index(newSelected, 0));
    }
}

bool readsCellNumber(const std::string& cell, double& value) { return lvCellNumber(cell, value); }

} // namespace
} // namespace detail

void lvSetColumnSort(const std::string& form, int id, int column, ColumnSort sort)
{
    onList(form, id, [=](ListView& v) {
        if (column < 0)
            return;
        if (v.columnSorts.size() <= static_cast<size_t>(column))
            v.columnSorts.resize(static_cast<size_t>(column) + 1, ColumnSort::Text);
        v.columnSorts[static_cast<size_t>(column)] = sort;
    });
}

ColumnSort lvColumnSort(const std::string& form, int id, int column)
{
    return readList<ColumnSort>(form, id, ColumnSort::Text, [column](ListView& v) {
        return column >= 0 && static_cast<size_t>(column) < v.columnSorts.size()
                   ? v.columnSorts[static_cast<size_t>(column)]
                   : ColumnSort::Text;
    });
}

void lvSort(const std::string& form, int id, int column, bool descending)
{
    onList(form, id, [=](ListView& v) {
        const bool byValue = column >= 0 && static_cast<size_t>(column) < v.columnSorts.size() &&
                             v.columnSorts[static_cast<size_t>(column)] == ColumnSort::Value;
        detail::sortRows(v, column, descending, byValue ? detail::readsCellNumber : nullptr);
    });
}

void lvSortByValue(const std::string& form, int id, int column, bool descending,
                   const std::function<bool(const std::string& cell, double& value)>& cellValue)
{
    onList(form, id, [=](ListView& v) { detail::sortRows(v, column, descending, cellValue); });
}

void lvSetRedraw(const std::string& form, int id, bool on)
{
    onList(form, id, [on](ListView& v) {
        if (on) {
            v.model_->thaw();
            v.setUpdatesEnabled(true);
            if (v.pendingSelect != -2) {
                Silent quiet;
                int r = v.pendingSelect;
                v.pendingSelect = -2;
                if (r >= 0 && r < v.model_->rowCount())
                    v.setCurrentIndex(v.model_->index(r, 0));
                else
                    v.clearSelection();
            }
            v.viewport()->update();
        } else {
            v.model_->freeze();
            v.setUpdatesEnabled(false);
        }
    });
}

bool lvRedrawOn(const std::string& form, int id)
{
    return readList<bool>(form, id, false, [](ListView& v) { return !v.model_->frozen; });
}

void lvSelectRow(const std::string& form, int id, int row)
{
    onList(form, id, [row](ListView& v) {
        if (v.model_->frozen) {
            v.pendingSelect = row;
            return;
        }
        Silent quiet;
        if (row >= 0 && row < v.model_->rowCount()) {
            v.setCurrentIndex(v.model_->index(row, 0));
        } else {
            v.clearSelection();
            v.setCurrentIndex(QModelIndex());
        }
    });
}

int lvSelectedRow(const std::string& form, int id)
{
    return readList<int>(form, id, -1, [](ListView& v) {
        if (v.model_->frozen)
            return v.pendingSelect >= 0 ? v.pendingSelect : -1;
        auto rows = v.selectionModel() ? v.selectionModel()->selectedRows() : QModelIndexList();
        return rows.isEmpty() ? -1 : rows.first().row();
    });
}

void lvEnsureVisible(const std::string& form, int id, int row)
{
    onList(form, id, [row](ListView& v) {
        if (!v.model_->frozen && row >= 0 && row < v.model_->rowCount())
            v.scrollTo(v.model_->index(row, 0));
    });
}

void lvScrollToTop(const std::string& form, int id, int row)
{
    onList(form, id, [row](ListView& v) {
        if (!v.model_->frozen && row >= 0 && row < v.model_->rowCount())
            v.scrollTo(v.model_->index(row, 0), QAbstractItemView::PositionAtTop);
    });
}

int lvClickedColumn(const std::string& form, int id)
{
    return readList<int>(form, id, -1, [](ListView& v) { return v.clickedColumn; });
}

int lvClickedOffset(const std::string& form, int id)
{
    return readList<int>(form, id, -1, [](ListView& v) { return v.clickedOffset; });
}

void lvSetRowColors(const std::string& form, int id, int row, long foreground, long background)
{
    onList(form, id, [=](ListView& v) {
        if (row < 0 || row >= static_cast<int>(v.model_->rows.size()))
            return;
        Row& r = v.model_->rows[static_cast<size_t>(row)];
        r.foreground = foreground;
        r.background = background;
        v.model_->rowChanged(row);
    });
}

void lvSetAlternate(const std::string& form, int id, long even, long odd)
{
    onList(form, id, [=](ListView& v) {
        v.model_->evenBg = even;
        v.model_->oddBg = odd;
        v.viewport()->update();
    });
}

void lvSetGridLines(const std::string& form, int id, bool on)
{
    onList(form, id, [on](ListView& v) {
        v.setStyleSheet(on ? "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"
                           : "");
    });
}

void lvSetOwnerDraw(const std::string& form, int id, bool on)
{
    onList(form, id, [on](ListView& v) {
        v.ownerDraw = on;
        if (on)
            v.measureRows();
        v.viewport()->update();
    });
}

void lvSetRowHeight(const std::string& form, int id, int pixels)
{
    onList(form, id, [pixels](ListView& v) { v.setRowHeight(std::max(1, pixels)); });
}

void lvSetWordWrap(const std::string& form, int id, bool on)
{
    onList(form, id, [on](ListView& v) {
        v.setWordWrap(on);
        v.setTextElideMode(on ? Qt::ElideNone : Qt::ElideRight);
    });
}

int lvRowHeight(const std::string& form, int id)
{
    return readList<int>(form, id, 0, [](ListView& v) { return v.rowHeightNow(); });
}

int lvHeaderHeight(const std::string& form, int id)
{
    return readList<int>(form, id, 0, [](ListView& v) { return v.headerHeightNow(); });
}

void lvSetHeaderVisible(const std::string& form, int id, bool on)
{
    onList(form, id, [on](ListView& v) { v.setHeaderHidden(!on); });
}

void lvSetHeaderLook(const std::string& form, int id, const HeaderLook& look)
{
    onList(form, id, [look](ListView& v) {
        v.header_->setLook(look);
        v.header_->setFixedHeight(v.header_->sizeHint().height());
        v.header_->viewport()->update();
    });
}

void lvClearHeaderLook(const std::string& form, int id)
{
    onList(form, id, [](ListView& v) {
        v.header_->setLook(std::nullopt);
        v.header_->setMinimumHeight(0);
        v.header_->setMaximumHeight(QWIDGETSIZE_MAX);
        v.header_->viewport()->update();
    });
}

void lvRepaintHeader(const std::string& form, int id)
{
    onList(form, id, [](ListView& v) { v.header_->viewport()->repaint(); });
}

void lvSetImageList(const std::string& form, int id, int imageList)
{
    onList(form, id, [imageList](ListView& v) {
        v.model_->imageList = imageList;
        v.viewport()->update();
    });
}

void lvSetCellImage(const std::string& form, int id, int row, int column, int image)
{
    onList(form, id, [=](ListView& v) {
        if (row < 0 || column < 0 || row >= static_cast<int>(v.model_->rows.size()))
            return;
        auto& images = v.model_->rows[static_cast<size_t>(row)].images;
        if (column >= static_cast<int>(images.size()))
            images.resize(static_cast<size_t>(column) + 1, -1);
        images[static_cast<size_t>(column)] = image;
        v.model_->rowChanged(row);
    });
}

Colour lvPixel(const std::string& form, int id, int x, int y)
{
    return readList<Colour>(form, id, 0, [=](ListView& v) -> Colour {
        QImage shot = v.grab().toImage();
        return shot.valid(x, y) ? fromQColour(shot.pixelColor(x, y)) : 0;
    });
}

void setLoadText(const std::string& kind, const std::string& text)
{
    if (!isGuiThreadNow())
        return;
    LoadTexts& lt = loadTexts();
    if (!lt.active)
        return;
    if (kind == "T" || kind == "t")
        lt.text = text;
    else if (kind == "P" || kind == "p")
        lt.properties += text;
}

namespace test {

int takeHeldRepaints(const std::string& form, int id)
{
    return readList<int>(form, id, 0, [](ListView& v) { return std::exchange(v.heldTellings, 0); });
}

bool showsHandPointer(const std::string& form, int id)
{
    return readList<bool>(form, id, false, [](ListView& v) {
        return v.property("kitHand").toBool() && v.cursor().shape() == Qt::PointingHandCursor;
    });
}

bool scrollListToRightEnd(const std::string& form, int control)
{
    checkGuiThread("scrollListToRightEnd");
    ListView* v = listOf(form, control);
    QScrollBar* bar = v ? v->horizontalScrollBar() : nullptr;
    if (!bar || !bar->isEnabled() || bar->maximum() <= bar->minimum())
        return false;
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    return true;
}

bool listSideways(const std::string& form, int control, int& value, int& maximum, int rows[4])
{
    checkGuiThread("listSideways");
    ListView* v = listOf(form, control);
    if (!v)
        return false;
    QScrollBar* bar = v->horizontalScrollBar();
    value = bar->value();
    maximum = bar->maximum();
    const QPoint at = v->viewport()->mapTo(v->window(), QPoint(0, 0));
    rows[0] = at.x();
    rows[1] = at.y();
    rows[2] = v->viewport()->width();
    rows[3] = v->viewport()->height();
    return true;
}

// The shown, enabled list's title bar when its column can be reached with the pointer.
static QHeaderView* reachableHeader(const std::string& form, int control, int column, ListView*& v)
{
    v = listOf(form, control);
    if (!v || !v->isVisible() || !v->isEnabled() || column < 0)
        return nullptr;
    QHeaderView* header = v->header();
    if (!header || !header->isVisible() || column >= header->count() || header->sectionSize(column) <= 0)
        return nullptr;
    return header;
}

bool clickColumnTitle(const std::string& form, int control, int column)
{
    checkGuiThread("clickColumnTitle");
    ListView* v = nullptr;
    QHeaderView* header = reachableHeader(form, control, column, v);
    if (!header)
        return false;
    // a title past the list's width is scrolled into view first, as the user would
    QWidget* viewport = header->viewport();
    const int size = header->sectionSize(column);
    if (header->sectionViewportPosition(column) < 0 ||
        header->sectionViewportPosition(column) + std::min(size, 8) > viewport->width())
        v->horizontalScrollBar()->setValue(header->sectionPosition(column));
    const int left = std::max(0, header->sectionViewportPosition(column));
    const int right = std::min(viewport->width(), header->sectionViewportPosition(column) + size);
    if (right <= left)
        return false;
    const QPointF at((left + right) / 2, header->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
    return true;
}

bool doubleClickColumnDivider(const std::string& form, int control, int column)
{
    checkGuiThread("doubleClickColumnDivider");
    ListView* v = nullptr;
    QHeaderView* header = reachableHeader(form, control, column, v);
    if (!header)
        return false;
    QWidget* viewport = header->viewport();
    const int divider = header->sectionViewportPosition(column) + header->sectionSize(column) - 1;
    if (divider < 0 || divider >= viewport->width())
        return false;
    const QPointF at(divider, header->height() / 2);
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                        std::pair{QEvent::MouseButtonRelease, Qt::NoButton},
                                        std::pair{QEvent::MouseButtonDblClick, Qt::LeftButton},
                                        std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
        QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &e);
    }
    return true;
}

} // namespace test

void registerCustomControl(int number, const std::string& className, ControlKind base, const std::string& properties,
                           CustomDrawCallback callback)
{
    std::lock_guard lock(gCustomMutex);
    gCustom[number] = CustomDef{className, base, properties, callback};
}

bool customControlCreate(const std::string& form, int id, int number, const std::string& text, double column,
                         double row, double width, double height, int layer)
{
    CustomDef def;
    {
        std::lock_guard lock(gCustomMutex);
        auto it = gCustom.find(number);
        if (it == gCustom.end())
            return false;
        def = it->second;
    }
    if (def.base != ControlKind::ListView)
        return false;
    return readOnGui<bool>([&] {
        gPendingCustom = number;
        bool made = controlCreate(form, id, ControlKind::ListView, text, column, row, width, height, layer,
                                  def.properties);
        gPendingCustom = 0;
        return made;
    });
}

void customDrawSetItem(int font, Colour text, Colour background)
{
    if (!isGuiThreadNow() || !gCustomLook)
        return;
    gCustomLook->set = true;
    gCustomLook->font = font;
    gCustomLook->text = text;
    gCustomLook->background = background;
}

} // namespace kit
