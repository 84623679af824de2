#pragma once
// How the manager controls' owner-drawn lists and combos look on screen: the
// rows' height and colours as rendered, the program's pointers over their
// columns, and whether a combo's items fit its field.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/skins.h"
#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit/testdriver.h"
#include "kit/units.h"
#include "support/tempdir.h"
#include "windows/manager/manager_rowpaint.h"

namespace hlxtest {

// The form as rendered now, as a kit picture (freed by the holder).
class FormShot {
public:
    explicit FormShot(const std::string& form)
    {
        const std::string file = (dir_.path() / "form.png").string();
        if (kit::test::renderPng(form, file))
            picture_ = kit::pictureLoad(file);
    }
    ~FormShot()
    {
        if (!picture_.empty())
            kit::pictureFree(picture_);
    }
    FormShot(const FormShot&) = delete;
    FormShot& operator=(const FormShot&) = delete;
    bool ok() const { return !picture_.empty(); }
    kit::Colour at(int x, int y) const { return kit::picturePixel(picture_, x, y); }

private:
    TempDir dir_;
    std::string picture_;
};

// The control's top-left corner in the form's pixels.
inline void controlOrigin(const std::string& form, int control, int& x, int& y)
{
    const kit::Place p = kit::controlPlaceOf(form, control);
    x = kit::columnsToPixels(p.column);
    y = kit::rowsToPixels(p.row);
}

// Whether a band of pixels across a row (near its top, where no text reaches)
// shows the colour.
inline bool rowShows(const FormShot& shot, int x, int top, kit::Colour colour)
{
    for (int dy : {1, 2})
        for (int dx = -60; dx <= 60; dx += 2)
            if (shot.at(x + dx, top + dy) == colour)
                return true;
    return false;
}

// The owner-drawn rows of a list: each as high as the row painter makes them
// (1.25 times "XXX" in the skin's list font), the selected first row in the
// selected-row ground and a second (odd) row in the odd-row ground.
inline ::testing::AssertionResult listRowsLookPainted(const std::string& form, int control)
{
    const int count = kit::lvRowCount(form, control);
    if (count < 1)
        return ::testing::AssertionFailure() << "the list has no row";
    const int h = kit::lvRowHeight(form, control);
    if (h != form4RowHeight())
        return ::testing::AssertionFailure() << "rows " << h << " pixels high instead of " << form4RowHeight();
    kit::lvSelectRow(form, control, 0);
    kit::test::waitIdle();
    int ox = 0, oy = 0;
    controlOrigin(form, control, ox, oy);
    const FormShot shot(form);
    if (!shot.ok())
        return ::testing::AssertionFailure() << "the form cannot be rendered";
    const struct {
        int row;
        kit::Colour ground;
        const char* what;
    } rows[] = {
        {0, kit::colorValue(gListColors[4]), "selected"},
        {1, kit::colorValue(gListColors[2]), "odd"},
    };
    for (const auto& r : rows) {
        if (r.row >= count)
            continue;
        int x = 0, y = 0;
        if (!kit::test::itemPlace(form, control, r.row, x, y))
            return ::testing::AssertionFailure() << "row " << r.row << " cannot be reached";
        if (!rowShows(shot, ox + x, oy + y - h / 2, r.ground))
            return ::testing::AssertionFailure() << "row " << r.row << " does not show the " << r.what << " ground";
    }
    return ::testing::AssertionSuccess();
}

// The pointer the list shows over each column (by display place) of its
// first row, as the pointer moves there.
inline std::map<int, int> pointersOverColumns(const std::string& form, int control, const std::vector<int>& columns)
{
    std::map<int, int> seen;
    int x = 0, y = 0;
    if (!kit::test::itemPlace(form, control, 0, x, y))
        return seen;
    // the moves reach the program as event 120, as at start-up
    const int moves = kit::eventSwitch(kit::EventSwitch::MouseMove);
    kit::setEventSwitch(kit::EventSwitch::MouseMove, 1);
    for (int column : columns) {
        int left = 2;
        for (int c = 0; c < column; ++c)
            left += kit::lvColumnWidth(form, control, c);
        kit::setCursor(form, control, 0);
        if (!kit::test::pointerMove(form, control, left + kit::lvColumnWidth(form, control, column) / 2, y))
            continue;
        kit::test::waitIdle();
        seen[column] = kit::cursorOf(form, control);
    }
    kit::setEventSwitch(kit::EventSwitch::MouseMove, moves);
    return seen;
}

// The items of a combo (every item, or only the one it shows) whose text, in
// the combo's font, does not fit the field left of its arrow (the field keeps
// a few pixels from its edges).
inline std::vector<std::string> comboItemsCut(const std::string& form, int control, bool everyItem = true)
{
    constexpr int kArrow = 20, kMargins = 8;
    const int field = kit::columnsToPixels(kit::controlPlaceOf(form, control).width) - kArrow - kMargins;
    std::vector<std::string> cut;
    const std::vector<std::string> shown =
        everyItem ? kit::items(form, control) : std::vector<std::string>{kit::controlText(form, control)};
    for (const std::string& item : shown) {
        int w = 0, h = 0;
        kit::textSize(item, kit::controlFont(form, control), w, h);
        if (w > field)
            cut.push_back(item + " (" + std::to_string(w) + " > " + std::to_string(field) + ")");
    }
    return cut;
}

} // namespace hlxtest
