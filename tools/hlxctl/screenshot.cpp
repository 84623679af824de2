// hlxctl screenshot FORM OUT.png
#include <cstdio>
#include <string>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/application.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "verbs.h"

namespace {

// A message box would wait for a person who is not there: it answers with its
// first button and is reported.
void reportBox(const kit::test::RecordedBox& box)
{
    std::fprintf(stderr, "hlxctl: message box \"%s\": %s (answered \"%s\")\n", box.title.c_str(),
                 kit::msgBoxShownText(box.text).c_str(), box.answer.c_str());
}

} // namespace

int screenshotVerb(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: hlxctl screenshot FORM OUT.png\n");
        return 2;
    }
    const std::string form = argv[1];
    const std::string out = argv[2];

    static int qtArgc = 1;
    static char qtName[] = "hlxctl";
    static char* qtArgv[] = {qtName, nullptr};
    kit::ensureApplication(qtArgc, qtArgv, true);
    kit::test::setScriptedBoxes(true);
    kit::test::setUnscriptedHandler(reportBox);
    kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});

    if (form == "KITSAMPLER") {
        registerKitSampler();
        if (nb_prog_loc.empty())
            nb_prog_loc = std::string(HLX_ASSETS_DIR) + "/";
    }
    const WindowRoute* route = findWindowRoute(form);
    if (!route || !route->display) {
        std::fprintf(stderr, "hlxctl: no window named \"%s\" can be opened\n", form.c_str());
        return 1;
    }
    route->display("");
    kit::test::waitIdle();
    if (!kit::formExists(form)) {
        std::fprintf(stderr, "hlxctl: window \"%s\" did not open\n", form.c_str());
        return 1;
    }
    bool saved = kit::test::renderPng(form, out);
    kit::test::closeAllForms();
    kit::test::waitIdle();
    if (!saved) {
        std::fprintf(stderr, "hlxctl: cannot write \"%s\"\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
