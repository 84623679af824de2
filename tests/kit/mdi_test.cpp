// Forms that hold child forms: "{MDI-C}" children stand inside the client
// area of their "{MDI-P}" parent, are tiled, cascaded, activated, maximised
// and closed there; under any other parent they are windows of their own.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/formstyle.h"
#include "kit/forms.h"
#include "kit/mdi.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "kit_fixture.h"
#include "support/tempdir.h"

using namespace kittest;

namespace {
class KitMdi : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::formCreate("FORM2", "Main", 0, 0, 157, 47, "_CKZ{MDI-P}");
    }
};
} // namespace

TEST_F(KitMdi, ChildStandsInsideTheParentsClientArea)
{
    ASSERT_TRUE(kit::formIsMdiParent("FORM2"));
    kit::formCreate("FORM23", "", 2, 3, 114, 38, "CK{MDI-C}", "FORM2");
    EXPECT_TRUE(kit::formIsMdiChild("FORM23"));
    EXPECT_FALSE(kit::formHasCaption("FORM23")) << "an empty caption: no frame inside the area";
    const kit::Place p = kit::formPlaceOf("FORM23");
    EXPECT_NEAR(p.column, 2, 0.01);
    EXPECT_NEAR(p.row, 3, 0.01);
    EXPECT_NEAR(p.width, 114, 0.01);
    EXPECT_NEAR(p.height, 38, 0.01);
    EXPECT_EQ(kit::mdiChildren("FORM2"), std::vector<std::string>{"FORM23"});

    // the parent's picture holds the child where it stands
    ASSERT_TRUE(kit::controlCreate("FORM23", 130, kit::ControlKind::Canvas, "", 0, 0, 10, 5));
    kit::canvasDraw("FORM23", 130, [](kit::Surface& s) { s.fill(0, 0, 80, 80, kit::rgb(0, 150, 0)); });
    kit::test::waitIdle();
    hlxtest::TempDir tmp;
    const std::string shot = (tmp.path() / "form2.png").string();
    ASSERT_TRUE(kit::test::renderPng("FORM2", shot));
    const std::string pic = kit::pictureLoad(shot);
    const kit::Colour inside = kit::picturePixel(pic, kit::columnsToPixels(2) + 40, kit::rowsToPixels(3) + 40);
    kit::pictureFree(pic);
    EXPECT_EQ(inside, kit::rgb(0, 150, 0));

    // a child without a caption lays nothing of its own over the client
    // area: maximised, what the parent drew there shows beside its controls
    ASSERT_TRUE(kit::controlCreate("FORM2", 60, kit::ControlKind::Canvas, "", 0, 0, 157, 47));
    kit::canvasDraw("FORM2", 60, [](kit::Surface& s) { s.fill(0, 0, 1256, 752, kit::rgb(35, 48, 58)); });
    kit::mdiClientArea("FORM2", 28, 11, 129, 34);
    kit::mdiMaximise("FORM23", true);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::renderPng("FORM2", shot));
    const std::string maximised = kit::pictureLoad(shot);
    const kit::Colour beside = kit::picturePixel(maximised, kit::columnsToPixels(28 + 120), kit::rowsToPixels(11 + 30));
    const kit::Colour child = kit::picturePixel(maximised, kit::columnsToPixels(28) + 40, kit::rowsToPixels(11) + 40);
    kit::pictureFree(maximised);
    EXPECT_EQ(beside, kit::rgb(35, 48, 58));
    EXPECT_EQ(child, kit::rgb(0, 150, 0));

    // a child under a parent without a client area is a window of its own
    kit::formCreate("FORM9", "Other", 0, 0, 40, 20);
    kit::formCreate("FORM31", "Reports", 0, 0, 20, 10, "{MDI-C}", "FORM9");
    EXPECT_FALSE(kit::formIsMdiChild("FORM31"));
    EXPECT_TRUE(kit::formHasCaption("FORM31"));
    EXPECT_FALSE(kit::formIsMdiParent("FORM9"));
}

TEST_F(KitMdi, ChildrenAreTiledCascadedActivatedAndClosed)
{
    kit::formCreate("FORM31", "Statistical Reports", 0, 0, 40, 20, "{MDI-C}", "FORM2");
    kit::formCreate("FORM34", "Leaders", 5, 5, 40, 20, "{MDI-C}", "FORM2");
    kit::formCreate("FORM35", "Pennant Race", 10, 10, 40, 20, "{MDI-C}", "FORM2");
    EXPECT_TRUE(kit::formHasCaption("FORM31"));
    EXPECT_EQ(kit::mdiChildren("FORM2"), (std::vector<std::string>{"FORM35", "FORM34", "FORM31"}));

    kit::mdiActivate("FORM31");
    EXPECT_EQ(kit::mdiActive("FORM2"), "FORM31");
    EXPECT_EQ(kit::mdiChildren("FORM2").front(), "FORM31");

    kit::mdiTile("FORM2");
    // tiled: no two children overlap
    std::vector<kit::Place> places;
    for (const auto& child : kit::mdiChildren("FORM2"))
        places.push_back(kit::formPlaceOf(child));
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j) {
            const auto& a = places[i];
            const auto& b = places[j];
            const bool overlap = a.column + a.width - 0.01 > b.column && b.column + b.width - 0.01 > a.column &&
                                 a.row + a.height - 0.01 > b.row && b.row + b.height - 0.01 > a.row;
            EXPECT_FALSE(overlap) << i << " and " << j;
        }

    kit::mdiCascade("FORM2");
    // cascaded: the children stand on a diagonal, each one step lower and further right than the last
    std::vector<kit::Place> steps;
    for (const auto& child : kit::mdiChildren("FORM2"))
        steps.push_back(kit::formPlaceOf(child));
    ASSERT_EQ(steps.size(), 3u);
    std::sort(steps.begin(), steps.end(), [](const kit::Place& a, const kit::Place& b) { return a.column < b.column; });
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        EXPECT_GT(steps[i + 1].column, steps[i].column + 0.5) << i;
        EXPECT_GT(steps[i + 1].row, steps[i].row + 0.5) << i;
    }
    EXPECT_EQ(kit::mdiActive("FORM2"), "FORM31") << "the active child stays active";

    kit::mdiMaximise("FORM34", true);
    EXPECT_TRUE(kit::mdiMaximised("FORM34"));
    kit::mdiMaximise("FORM34", false);
    EXPECT_FALSE(kit::mdiMaximised("FORM34"));

    kit::formClose("FORM34");
    kit::test::waitIdle();
    EXPECT_EQ(kit::mdiChildren("FORM2").size(), 2u);
    EXPECT_FALSE(kit::formExists("FORM34"));
    // closing the parent closes its children first
    kit::formClose("FORM2");
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists("FORM31"));
    EXPECT_FALSE(kit::formExists("FORM35"));
    std::vector<std::string> freed;
    for (const Seen& s : seenOf(kit::EvFreeing))
        freed.push_back(s.form);
    EXPECT_EQ(freed, (std::vector<std::string>{"FORM34", "FORM31", "FORM35", "FORM2"}));
}
