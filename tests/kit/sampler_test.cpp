// One control of every kind the kit makes, rendered offscreen into a PNG that
// the test run keeps (artifacts/kit_every_kind.png in the build folder): each
// kind must exist, show and paint.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/input.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/pictures.h"
#include "kit_fixture.h"

using namespace kittest;
using K = kit::ControlKind;

TEST_F(KitTest, EveryControlKindRendersIntoTheKeptScreenshot)
{
    kit::formCreate("FORM94", "Every kind", 0, 0, 60, 24);
    struct Made {
        int id;
        K kind;
        const char* text;
        double col, row, w, h;
    };
    const std::vector<Made> made = {
        {1, K::Label, "Label", 1, 0.5, 12, 1.25},           {2, K::Button, "Button", 14, 0.5, 12, 1.5},
        {3, K::PictureButton, "Picture", 27, 0.5, 10, 1.5}, {4, K::TextBox, "Text box", 38, 0.5, 20, 1.5},
        {5, K::MultiLineText, "Two\nlines", 1, 2.5, 18, 3}, {6, K::ComboBox, "One|Two", 20, 2.5, 14, 1.5},
        {7, K::ListBox, "Alpha|Beta|Gamma", 35, 2.5, 12, 3}, {8, K::CheckBox, "Check", 48, 2.5, 11, 1.5},
        {9, K::OptionButton, "Option", 48, 4, 11, 1.5},     {10, K::ProgressBar, "", 1, 6, 20, 1},
        {11, K::TabStrip, "One|Two|Three", 22, 6, 36, 1.5}, {13, K::Frame, "Frame", 1, 8, 18, 5},
        {100, K::ListView, "Name{12}{L}|Value{6}{R}", 20, 8, 20, 6},
        {101, K::Canvas, "", 41, 8, 17, 6},                 {102, K::Picture, "", 1, 14, 12, 5},
        {103, K::RichText, "See https://example.org/help", 14, 14, 30, 4},
        {104, K::Slider, "40", 45, 14, 14, 1.5},            {105, K::Pager, "", 45, 16, 14, 4},
        {12, K::StatusBar, "Status", 0, 0, 0, 0},
    };
    for (const auto& m : made)
        ASSERT_TRUE(kit::controlCreate("FORM94", m.id, m.kind, m.text, m.col, m.row, m.w, m.h)) << m.id;
    kit::lvAddRow("FORM94", 100, {"Marsh", "54"});
    kit::lvAddRow("FORM94", 100, {"Quill", "47"});
    kit::canvasDraw("FORM94", 101, [](kit::Surface& s) {
        s.gradient(0, 0, s.width(), s.height(), kit::rgb(47, 105, 162), kit::rgb(18, 26, 32));
        s.pattern("STAR", 40, 20, 90, 70, kit::rgb(230, 190, 40), kit::rgb(30, 60, 90));
    });
    std::string pic = kit::pictureCreate(40, 20);
    kit::pictureDraw(pic, [](kit::Surface& s) { s.fill(0, 0, 40, 20, kit::rgb(200, 60, 40)); });
    kit::setPicture("FORM94", 102, pic);
    kit::pictureFree(pic);
    kit::setProgress("FORM94", 10, 60);
    kit::formCreate("FORM12", "", 0, 0, 30, 10, "", "FORM94");
    ASSERT_TRUE(kit::pagerHost("FORM94", 105, "FORM12"));
    kit::test::waitIdle();
    for (const auto& m : made)
        EXPECT_TRUE(kit::isVisible("FORM94", m.id)) << m.id;

    const std::filesystem::path dir = std::filesystem::path(HLX_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(dir);
    const std::string png = (dir / "kit_every_kind.png").string();
    ASSERT_TRUE(kit::test::renderPng("FORM94", png));
    QImage shot(QString::fromStdString(png));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), 480);
    // the picture control shows its picture scaled over its whole place (8, 224)-(104, 304)
    EXPECT_EQ(QColor(shot.pixel(50, 260)), QColor(200, 60, 40));
    // the canvas shows its drawing at (328, 128)
    EXPECT_EQ(QColor(shot.pixel(328 + 2, 128)), QColor(47, 105, 162)); // the gradient's first row
    EXPECT_EQ(kit::lvCell("FORM94", 100, 1, 0), "Quill");
    EXPECT_EQ(kit::sliderValue("FORM94", 104), 40) << "a slider starts at its creation text";
    EXPECT_EQ(kit::pagerPage("FORM94", 105), "FORM12");
}
