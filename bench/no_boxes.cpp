// No message box can open in a benchmark: there is no one to answer it, and a
// box with no event loop would hang the run. Boxes are answered by their
// first button and the benchmark process stops with the box's text, so a
// path that would have shown one fails loudly instead of being measured.
#include <cstdio>
#include <cstdlib>

#include "kit/msgbox.h"

namespace {

[[noreturn]] void stopOnBox(const kit::test::RecordedBox& box)
{
    std::fprintf(stderr, "hlx_bench: a message box would have opened: %s: %s\n", box.title.c_str(),
                 box.text.c_str());
    std::_Exit(3);
}

const bool kBoxesScripted = [] {
    kit::test::setScriptedBoxes(true);
    kit::test::setUnscriptedHandler(stopOnBox);
    return true;
}();

} // namespace
