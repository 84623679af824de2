#pragma once
// Inside the kit: the sizes of list, combo and list box cells, kept. A view
// asks its cells' sizes at every layout (a fill, a sort, a thaw, a font
// given, a scroll to a row), and laying out their texts is the dearest part
// of a list's first showing: each size is worked out once for the same
// ingredients (the cell's text, picture and alignment, the view's font,
// style and options) and kept. A cell with a font, check box or size of its
// own, or a picture of a kind not told apart, is worked out every time.
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QModelIndex>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace kit::detail {

struct CellSizeKey {
    QString text;
    QFont font;
    const void* style = nullptr;
    qint64 picture = 0;
    QSize pictureSize;
    int alignment = 0;
    int features = 0;
    int width = 0;
    bool operator==(const CellSizeKey& o) const
    {
        return text == o.text && style == o.style && picture == o.picture && pictureSize == o.pictureSize &&
               alignment == o.alignment && features == o.features && width == o.width && font == o.font;
    }
};

inline size_t qHash(const CellSizeKey& k, size_t seed = 0) noexcept
{
    return qHashMulti(seed, k.text, k.font, k.style, k.picture, k.alignment, k.features, k.width);
}

class CellSizes {
public:
    // The cell's size: kept, or worked out by `measure` (and kept when the
    // cell's ingredients tell it apart).
    template <class Measure>
    QSize of(const QStyleOptionViewItem& o, const QModelIndex& i, Measure&& measure) const
    {
        const std::optional<CellSizeKey> key = keyOf(o, i);
        if (!key)
            return measure();
        if (const auto found = sizes_.constFind(*key); found != sizes_.constEnd())
            return *found;
        const QSize s = measure();
        if (sizes_.size() >= kKept)
            sizes_.clear();
        sizes_.insert(*key, s);
        return s;
    }
    void forget() { sizes_.clear(); }

private:
    static constexpr qsizetype kKept = 4096;
    static std::optional<CellSizeKey> keyOf(const QStyleOptionViewItem& o, const QModelIndex& i)
    {
        for (int role : {Qt::FontRole, Qt::CheckStateRole, Qt::SizeHintRole})
            if (!i.data(role).isNull())
                return std::nullopt;
        CellSizeKey key;
        const QVariant picture = i.data(Qt::DecorationRole);
        if (!picture.isNull()) {
            switch (picture.typeId()) {
            case QMetaType::QImage: key.picture = picture.value<QImage>().cacheKey(); break;
            case QMetaType::QPixmap: key.picture = picture.value<QPixmap>().cacheKey(); break;
            case QMetaType::QIcon: key.picture = picture.value<QIcon>().cacheKey(); break;
            default: return std::nullopt;
            }
        }
        key.text = i.data(Qt::DisplayRole).toString();
        key.font = o.font;
        key.style = o.widget ? static_cast<const void*>(o.widget->style()) : nullptr;
        key.pictureSize = o.decorationSize;
        key.alignment = i.data(Qt::TextAlignmentRole).toInt();
        key.features = static_cast<int>(o.features);
        key.width = o.rect.width();
        return key;
    }
    mutable QHash<CellSizeKey, QSize> sizes_;
};

} // namespace kit::detail
