// A single line's font shrunk to stand in a box: the size picked is the one
// the half-point steps down from the font's own size come to first, over
// texts, faces, box heights, alignments and start sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

#include "kit/detail/surface.h"

namespace {

// The steps walked one by one: each smaller size tried until the letters stand
// in the box, or 5 points.
double sizeByTheSteps(QFont f, const QString& text, const QRect& r, int flags)
{
    const auto fits = [&](const QFont& font) {
        const QFontMetrics fm(font);
        const int lineTop = flags & Qt::AlignVCenter ? r.top() + (r.height() - fm.height()) / 2
                            : flags & Qt::AlignBottom ? r.bottom() + 1 - fm.height()
                                                      : r.top();
        const QRect ink = fm.tightBoundingRect(text);
        return lineTop + fm.ascent() + ink.top() >= r.top() && lineTop + fm.ascent() + ink.bottom() <= r.bottom();
    };
    double points = f.pointSizeF();
    if (text.trimmed().isEmpty() || points <= 0)
        return points;
    while (!fits(f) && points > 5) {
        points = std::max(5.0, points - 0.5);
        f.setPointSizeF(points);
    }
    return points;
}

QFont font(const QString& face, double points, bool bold)
{
    QFont f(face);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

TEST(KitTextFit, ShrunkFontIsTheSizeTheHalfPointStepsComeToFirst)
{
    const std::vector<QString> texts = {QStringLiteral("September 2031"),
                                        QStringLiteral("Qypgj"),
                                        QStringLiteral("ALL CAPITALS"),
                                        QStringLiteral("x"),
                                        QStringLiteral("Ärger, Ölfeld, Übung"),
                                        QStringLiteral("1,234.5 (67%)"),
                                        QStringLiteral("-"),
                                        QStringLiteral("A quite long line of text that runs on"),
                                        QStringLiteral("___")};
    const std::vector<QString> faces = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"),
                                        QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Mono")};
    const std::vector<double> starts = {5.0, 6.2, 8.0, 9.5, 10.5, 12.0, 14.0, 18.0, 22.0, 27.5};
    const std::vector<int> aligns = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    int shrunk = 0, compared = 0;
    for (const QString& face : faces)
        for (bool bold : {false, true})
            for (double start : starts)
                for (const QString& text : texts)
                    for (int align : aligns)
                        for (int height = 2; height <= 40; height += 2) {
                            const QFont f = font(face, start, bold);
                            const QRect r(7, 11, 400, height);
                            const int flags = align | Qt::AlignLeft | Qt::TextSingleLine;
                            const double want = sizeByTheSteps(f, text, r, flags);
                            const QFont got = kit::detail::fontFittingHeight(f, text, r, flags);
                            ASSERT_EQ(got.pointSizeF(), want)
                                << face.toStdString() << (bold ? " bold " : " ") << start << " points, \""
                                << text.toStdString() << "\", box " << height << " high, alignment " << align;
                            // the rest of the font is kept as it was
                            QFont same = got;
                            same.setPointSizeF(start);
                            EXPECT_EQ(same, f);
                            ++compared;
                            shrunk += want < start;
                        }
    // the table reaches both texts that need no shrinking and ones shrunk far
    EXPECT_GT(shrunk, compared / 4);
    EXPECT_LT(shrunk, compared);
}

TEST(KitTextFit, EmptyTextAndFittingTextKeepTheFont)
{
    const QFont f = font(QStringLiteral("DejaVu Sans"), 22, false);
    EXPECT_EQ(kit::detail::fontFittingHeight(f, QStringLiteral("  "), QRect(0, 0, 100, 3), Qt::AlignVCenter), f);
    EXPECT_EQ(kit::detail::fontFittingHeight(f, QStringLiteral("Fits"), QRect(0, 0, 400, 200), Qt::AlignTop), f);
    // a box too low for any size: the smallest step, 5 points
    EXPECT_EQ(kit::detail::fontFittingHeight(f, QStringLiteral("Qypgj"), QRect(0, 0, 400, 1), Qt::AlignTop)
                  .pointSizeF(),
              5.0);
}

} // namespace
