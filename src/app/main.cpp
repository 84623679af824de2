// The client's entry: the place of the program's WinMain. It prepares the
// SQL kit (server/serverlink.h), hands control to the GUI kit's run loop with
// the program's three callbacks and shuts the SQL kit down when the loop
// returns. The loop returns at once when start-up opens no window.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "frame/admin.h"
#include "frame/dispatch.h"
#include "frame/startup.h"
#include "platform/timestamps.h"
#include "kit/application.h"
#include "kit/msgbox.h"
#include "server/serverlink.h"
#include "version.h"
#include "app/startup_links.h"
#include "app/window_dispatch.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    settleTimeZone(); // before any thread starts
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("hlx %s\n", HLX_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--phrase-hash") == 0) {
            // the hash of an administrator pass phrase read from standard input,
            // as the settings keep it ("admin_phrase_hash")
            std::string phrase;
            std::getline(std::cin, phrase);
            while (!phrase.empty() && (phrase.back() == '\r' || phrase.back() == '\n'))
                phrase.pop_back();
            const std::string hash = adminPhraseHash(phrase);
            if (hash.empty()) {
                std::fprintf(stderr, "hlx: the hash could not be made\n");
                return 1;
            }
            std::printf("%s\n", hash.c_str());
            return 0;
        }
    }
    // Headless runs (tests, CI): every message box is written to standard
    // error and answered with its first button instead of waiting for a person.
    if (const char* boxes = std::getenv("HLX_BOXES_TO_STDERR"); boxes && std::strcmp(boxes, "1") == 0)
        kit::test::setScriptedBoxes(true);

    startServerKit();
    installStartupLinks();
    kit::Callbacks callbacks;
    callbacks.start = EZ_Main;
    callbacks.design = EZ_DesignWindow;
    callbacks.events = EZ_Events;
    const int rc = kit::runApplication(argc, argv, callbacks);
    stopServerKit();
    return rc;
}
