// The plan of a park from its configuration record: the fence at the
// record's distances and the frame that fits the plan into a box.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/parks/parkplan.h"

namespace {

ParkConfigRecord parkOf(std::array<int16_t, 11> distances, int16_t backstop)
{
    ParkConfigRecord park;
    park.distances = distances;
    park.backstop = backstop;
    return park;
}

TEST(ParkPlan, TheFenceRunsThroughTheRecordsDistances)
{
    const ParkConfigRecord park = parkOf({320, 340, 360, 375, 390, 410, 395, 380, 365, 345, 318}, 55);
    for (int i = 0; i <= 10; ++i)
        EXPECT_DOUBLE_EQ(parkFenceDistance(park, parkDistanceAngle(i)), park.distances[static_cast<size_t>(i)]) << i;
    // straight between two distances, and the lines' distances beyond the lines
    EXPECT_DOUBLE_EQ(parkFenceDistance(park, 4.5), (410 + 395) / 2.0);
    EXPECT_DOUBLE_EQ(parkFenceDistance(park, -60), 320);
    EXPECT_DOUBLE_EQ(parkFenceDistance(park, 60), 318);
    // a distance the record lacks takes a usual park's: 405 to centre field
    ParkConfigRecord gap = park;
    gap.distances[5] = 0;
    EXPECT_DOUBLE_EQ(parkFenceDistance(gap, 0), 405);
}

TEST(ParkPlan, TheFrameFitsThePlanWithItsProportionsKept)
{
    const ParkConfigRecord shallow = parkOf({300, 320, 340, 350, 360, 370, 360, 350, 340, 320, 300}, 60);
    const ParkConfigRecord deep = parkOf({300, 320, 340, 350, 360, 470, 360, 350, 340, 320, 300}, 60);
    const struct {
        int w, h;
        bool heightBound; // the plan's height fills the box, not its width
    } boxes[] = {{800, 500, true}, {500, 800, false}, {1264, 660, true}};
    for (const auto& box : boxes) {
        for (const ParkConfigRecord* park : {&shallow, &deep}) {
            const ParkPlanFrame f = parkPlanFrame(*park, box.w, box.h, 10, 20, 30);
            double x = 0, y = 0;
            // centre field's fence and the backstop inside the box less its margins, one touching it
            parkPlanPixel(f, parkPlanPoint(parkFenceDistance(*park, 0), 0), x, y);
            EXPECT_GE(y, 20 - 1e-6);
            double bx = 0, by = 0;
            parkPlanPixel(f, parkPlanPoint(60, 180), bx, by);
            EXPECT_LE(by, box.h - 30 + 1e-6);
            double lx = 0, ly = 0, rx = 0, ry = 0;
            parkPlanPixel(f, parkPlanPoint(parkFenceDistance(*park, -45), -45), lx, ly);
            parkPlanPixel(f, parkPlanPoint(parkFenceDistance(*park, 45), 45), rx, ry);
            EXPECT_GE(lx, 10 - 1e-6);
            EXPECT_LE(rx, box.w - 10 + 1e-6);
            const bool touches = std::abs(y - 20) < 0.5 || std::abs(by - (box.h - 30)) < 0.5 ||
                                 std::abs(lx - 10) < 0.5 || std::abs(rx - (box.w - 10)) < 0.5;
            EXPECT_TRUE(touches) << box.w << " x " << box.h;
            // a symmetric park stands in the box's middle, and a foot is as long across as up
            EXPECT_NEAR(f.homeX, box.w / 2.0, 1e-6);
            EXPECT_NEAR((ry - y) / (rx - f.homeX),
                        (parkFenceDistance(*park, 0) - 300 * std::cos(3.14159265358979323846 / 4)) /
                            (300 * std::sin(3.14159265358979323846 / 4)),
                        1e-6);
        }
        // the deeper park's centre field lies farther from home plate: a box
        // its height fills draws it smaller; one its width fills, alike
        const double deepScale = parkPlanFrame(deep, box.w, box.h, 10, 20, 30).scale;
        const double shallowScale = parkPlanFrame(shallow, box.w, box.h, 10, 20, 30).scale;
        if (box.heightBound) {
            EXPECT_LT(deepScale, shallowScale);
        } else {
            EXPECT_DOUBLE_EQ(deepScale, shallowScale);
        }
    }
}

} // namespace
