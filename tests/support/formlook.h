#pragma once
// What a form looks like as rendered now: the colour of one of its pixels.
#include <string>

#include "kit/pictures.h"
#include "kit/testdriver.h"
#include "support/tempdir.h"

namespace hlxtest {

// The colour at (x, y) of the form's client area; a negative coordinate counts
// from the far edge (-1 the last pixel). 0 when the form cannot be rendered.
inline kit::Colour formPixel(const std::string& form, int x, int y)
{
    TempDir dir;
    const std::string file = (dir.path() / "form.png").string();
    if (!kit::test::renderPng(form, file))
        return 0;
    const std::string shot = kit::pictureLoad(file);
    int w = 0, h = 0;
    kit::pictureSize(shot, w, h);
    const kit::Colour c = kit::picturePixel(shot, x < 0 ? w + x : x, y < 0 ? h + y : y);
    kit::pictureFree(shot);
    return c;
}

} // namespace hlxtest
