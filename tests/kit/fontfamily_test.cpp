// A kit font is drawn in the font Qt's own matching gives its face as named:
// the same family, style, size and widths, for faces installed, faces not
// installed with installed faces put in their place, and faces with nothing
// put in their place; plain, bold, italic and fixed pitch, at several sizes.
#include <gtest/gtest.h>

#include <string>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

#include "kit/detail/core.h"
#include "kit/fonts.h"

namespace {

// A QFont of the face as named, as the kit made its fonts before it named
// the face put in its place itself.
QFont namedAsIs(const std::string& face, double points, const std::string& properties)
{
    QFont font(QString::fromStdString(face));
    font.setPointSizeF(points);
    font.setBold(properties.find('B') != std::string::npos);
    font.setItalic(properties.find('I') != std::string::npos);
    if (properties.find('F') != std::string::npos)
        font.setStyleHint(QFont::Monospace);
    return font;
}

TEST(KitFontFamily, EachFaceIsDrawnInTheFontQtMatchesItsNameTo)
{
    const char* const faces[] = {"Segoe UI", "Segoe UI Semibold", "Calibri",     "Tahoma",
                                 "Verdana",  "Agency FB",         "DejaVu Sans", "Liberation Sans",
                                 "MS Sans Serif", "Arial",        "Courier New", "Times New Roman", "Georgia", "Modern",
                                 "Segoe Script", "No Such Face At All"};
    const char* const properties[] = {"", "B", "I", "BI", "F"};
    const double sizes[] = {8, 10, 12.5};
    const QString sample = QStringLiteral("The quick brown fox, 0123456789 WMW");
    for (const char* face : faces)
        for (const char* props : properties)
            for (double points : sizes) {
                const kit::ScratchFont scratch(face, points, props);
                const QFont kits = kit::detail::fontFor(scratch.number());
                const QFont qts = namedAsIs(face, points, props);
                const QFontInfo a(kits), b(qts);
                const std::string what = std::string(face) + " " + props + " " + std::to_string(points);
                EXPECT_EQ(a.family().toStdString(), b.family().toStdString()) << what;
                EXPECT_EQ(a.styleName().toStdString(), b.styleName().toStdString()) << what;
                EXPECT_EQ(a.bold(), b.bold()) << what;
                EXPECT_EQ(a.italic(), b.italic()) << what;
                EXPECT_EQ(a.pixelSize(), b.pixelSize()) << what;
                EXPECT_EQ(QFontMetrics(kits).horizontalAdvance(sample), QFontMetrics(qts).horizontalAdvance(sample))
                    << what;
            }
}

// The face put in the place of one not installed is named at once; a face
// installed, or with nothing installed put in its place, is named as it is.
TEST(KitFontFamily, AFaceNotInstalledIsNamedByTheFacePutInItsPlace)
{
    const QStringList installed = QFontDatabase::families();
    ASSERT_TRUE(installed.contains("Liberation Sans")) << "the fonts of scripts/install-deps";
    // (on a desktop that has the face, the face itself)
    const std::string segoe = installed.contains("Segoe UI") ? "Segoe UI" : "Liberation Sans";
    EXPECT_EQ(kit::detail::drawnFamily("Segoe UI").toStdString(), segoe);
    if (!installed.contains("Segoe UI Semibold")) {
        EXPECT_EQ(kit::detail::drawnFamily("segoe ui semibold").toStdString(), "Liberation Sans");
    }
    EXPECT_EQ(kit::detail::drawnFamily("Liberation Sans").toStdString(), "Liberation Sans");
    EXPECT_EQ(kit::detail::drawnFamily("No Such Face At All").toStdString(), "No Such Face At All");
    // the faces the system puts faces of the same widths in the place of
    if (!installed.contains("Arial")) {
        EXPECT_EQ(kit::detail::drawnFamily("Arial").toStdString(), "Liberation Sans");
    }
    if (!installed.contains("Courier New")) {
        EXPECT_EQ(kit::detail::drawnFamily("Courier New").toStdString(), "Liberation Mono");
    }
    if (!installed.contains("Times New Roman")) {
        EXPECT_EQ(kit::detail::drawnFamily("Times New Roman").toStdString(), "Liberation Serif");
    }
    QFont::insertSubstitution("Only Missing Faces", "No Such Face Either");
    EXPECT_EQ(kit::detail::drawnFamily("Only Missing Faces").toStdString(), "Only Missing Faces");
    QFont::removeSubstitutions("Only Missing Faces");
}

// The faces named in the place of faces the system draws in installed ones
// are the faces the system draws them in: with the name taken away again, Qt
// (asking the system) comes to the same family. (A size no window uses, so
// that no font Qt keeps from before answers.)
TEST(KitFontFamily, TheFacesNamedInThePlaceOfOthersAreThoseTheSystemDraws)
{
    for (const char* face : {"Arial", "Courier New", "Times New Roman", "Georgia", "Modern"}) {
        const QString named = kit::detail::drawnFamily(face);
        const QStringList kept = QFont::substitutes(face);
        ASSERT_FALSE(kept.isEmpty()) << face;
        QFont::removeSubstitutions(face);
        QFont asked{QString(face)};
        asked.setPointSizeF(17.35);
        const QString drawn = QFontInfo(asked).family();
        QFont::insertSubstitutions(face, kept);
        EXPECT_EQ(named.toStdString(), drawn.toStdString()) << face;
    }
}

} // namespace
