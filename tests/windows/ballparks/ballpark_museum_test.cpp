// The park museum tab and the engineering diagram window: the index built
// once a run (and again after a failure), collections and parks, the park
// shown, and the diagram window drawn again after another choice.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "ballparks_fixture.h"
#include "engines/parks/parkmuseum.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "support/tempdir.h"
#include "windows/ballparks/park_diagram.h"

namespace {

using C = BallparkControl;
using hlxtest::BallparksWindow;

// A multi-line text box reads back its line breaks as LF.
std::string shown(const std::string& text) { return replaceAll(text, "\r\n", "\n"); }

class MuseumWindow : public BallparksWindow {
protected:
    void SetUp() override
    {
        BallparksWindow::SetUp();
        museumForget();
    }
    void TearDown() override
    {
        museumForget();
        BallparksWindow::TearDown();
    }
    void choose(C box, int line)
    {
        ASSERT_TRUE(kit::test::chooseItem(kBallparks, box, line));
        kit::test::waitIdle();
    }
    // The line of the museum's park list whose park has (or lacks) its
    // engineering drawing; -1 when none.
    int parkWithDrawing(bool drawing)
    {
        for (int i = 0; i < kBallparks.itemCount(C::MuseumParks); ++i) {
            choose(C::MuseumParks, i);
            if (kBallparks.enabled(C::ViewEngineering) == drawing)
                return i;
        }
        return -1;
    }
};

} // namespace

TEST_F(MuseumWindow, TheMuseumShowsItsCollectionsParksAndThePickedPark)
{
    open();
    chooseTab(3);
    EXPECT_EQ(text(C::MuseumStatus), "Museum Ready.");
    EXPECT_EQ(gMuseumState, 2);
    ASSERT_EQ(kBallparks.itemCount(C::Collections), 11);
    EXPECT_EQ(kBallparks.itemText(C::Collections, 10), "Negro League Parks");
    EXPECT_EQ(text(C::MuseumText), shown("PARK INFORMATION\r\nSelect a collection and park."));
    EXPECT_FALSE(kBallparks.enabled(C::ViewEngineering));
    choose(C::Collections, 0);
    ASSERT_GT(kBallparks.itemCount(C::MuseumParks), 1);
    EXPECT_EQ(text(C::MuseumText), shown("PARK INFORMATION\r\nSelect a park."));
    EXPECT_EQ(text(C::Documents), "SUPPORTING DOCUMENTS\nNo park selected.");
    const std::string label = kBallparks.itemText(C::MuseumParks, 0);
    choose(C::MuseumParks, 0);
    const std::string info = text(C::MuseumText);
    EXPECT_EQ(info.rfind(shown("PARK INFORMATION\r\n") + kMuseumBullet + " " + label.substr(0, label.find(" (")).substr(0, 8),
                         0),
              0u)
        << info;
    EXPECT_NE(info.find("Representative Season: "), std::string::npos);
    EXPECT_NE(info.find("Primary Dimensions: LF "), std::string::npos);
    EXPECT_FALSE(gMuseumPicture.empty());
    EXPECT_NE(kit::canvasPixel(kBallparks.name(), kBallparks.id(C::MuseumPicture), 60, 60), 0u);
    EXPECT_EQ(text(C::Documents), kBallparks.enabled(C::ViewEngineering)
                                      ? "SUPPORTING DOCUMENTS\nEngineering drawing available"
                                      : "SUPPORTING DOCUMENTS\nNo engineering drawing available");

    // a second visit keeps the index and clears the park shown
    chooseTab(1);
    chooseTab(3);
    EXPECT_EQ(text(C::MuseumText), shown("PARK INFORMATION\r\nSelect a collection and park."));
    EXPECT_TRUE(gMuseumEngineering.empty());
}

TEST_F(MuseumWindow, AMuseumThatCannotBePreparedIsBuiltAgainAtTheNextVisit)
{
    const std::filesystem::path parks = dataFolder() / "dat" / "hlxparkconfig.db";
    const std::filesystem::path aside = dataFolder() / "dat" / "parks.aside";
    std::filesystem::rename(parks, aside);
    kit::test::scriptAnswer("OK"); // the park list cannot be filled either
    kit::test::scriptAnswer("OK");
    open();
    kit::test::takeRecordedBoxes();
    chooseTab(3);
    EXPECT_EQ(text(C::MuseumStatus), "The Ballpark Museum could not be prepared.");
    EXPECT_EQ(text(C::Documents), gMuseumStatus);
    EXPECT_FALSE(gMuseumStatus.empty());
    EXPECT_EQ(gMuseumState, 3);
    std::filesystem::rename(aside, parks);
    chooseTab(1);
    chooseTab(3);
    EXPECT_EQ(text(C::MuseumStatus), "Museum Ready.");
    EXPECT_EQ(kBallparks.itemCount(C::Collections), 11);
}

TEST_F(MuseumWindow, TheEngineeringDiagramIsDrawnAgainAfterAnotherPark)
{
    open();
    chooseTab(3);
    choose(C::Collections, 0);
    const int with = parkWithDrawing(true);
    const int without = parkWithDrawing(false);
    ASSERT_GE(with, 0) << "the data folder's parks carry engineering drawings";
    choose(C::MuseumParks, with);
    const std::string drawing = gMuseumEngineering;
    ASSERT_TRUE(kit::test::click(kBallparks, C::ViewEngineering));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kParkDiagram.name()));
    EXPECT_EQ(kit::formParent(kParkDiagram.name()), kBallparks.name());
    const auto pixel = [] {
        int w = 0, h = 0;
        kParkDiagram.call(kit::canvasSize, ParkDiagramControl::Drawing, w, h);
        return kit::canvasPixel(kParkDiagram.name(), kParkDiagram.id(ParkDiagramControl::Drawing), w / 2, h / 2);
    };
    const kit::Colour shown = pixel();
    EXPECT_NE(shown, kit::colorValue(40));

    // another park with a drawing: shown at the next redraw
    int other = -1;
    for (int i = 0; i < kBallparks.itemCount(C::MuseumParks) && other < 0; ++i) {
        choose(C::MuseumParks, i);
        if (kBallparks.enabled(C::ViewEngineering) && gMuseumEngineering != drawing)
            other = i;
    }
    if (other >= 0) {
        EXPECT_EQ(pixel(), shown) << "the window follows the museum only when it is drawn again";
        kit::test::sendEvent(kParkDiagram.name(), 0, kit::EvSize, 0);
        EXPECT_NE(gMuseumEngineering, drawing);
    }
    // the plan is the park's own: parks of other dimensions are drawn
    // otherwise, and a park drawn again looks as it did
    hlxtest::TempDir shots;
    const auto plan = [&shots] {
        kit::test::sendEvent(kParkDiagram.name(), 0, kit::EvSize, 0);
        kit::test::waitIdle();
        const std::filesystem::path file = shots.path() / "plan.png";
        EXPECT_TRUE(kit::test::renderPng(kParkDiagram.name(), file.string()));
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    };
    std::vector<std::string> plans;
    std::vector<std::array<int16_t, 11>> dimensions;
    for (int i = 0; i < kBallparks.itemCount(C::MuseumParks) && plans.size() < 2; ++i) {
        choose(C::MuseumParks, i);
        ParkConfigRecord park;
        if (gMuseumEngineeringRecord < 1 || readParkConfig(gMuseumEngineeringRecord, park) != 0 ||
            (!dimensions.empty() && park.distances == dimensions.front()))
            continue;
        dimensions.push_back(park.distances);
        plans.push_back(plan());
        if (plans.size() == 1) {
            EXPECT_EQ(plan(), plans.front()) << "the same park is drawn alike";
        }
    }
    ASSERT_EQ(plans.size(), 2u) << "the data folder holds parks of other dimensions";
    EXPECT_NE(plans[0], plans[1]);
    // a park without a drawing: the canvas is left cleared
    if (without >= 0) {
        choose(C::MuseumParks, without);
        EXPECT_FALSE(kBallparks.enabled(C::ViewEngineering));
    } else {
        // every park of the data folder has its drawing: the state such a park leaves
        gMuseumEngineering.clear();
        gMuseumEngineeringRecord = 0;
    }
    kit::test::sendEvent(kParkDiagram.name(), 0, kit::EvSize, 0);
    EXPECT_EQ(pixel(), kit::colorValue(40));
}
