// hlxctl: the developer's and the tests' handle on the client (screenshots,
// imports, checks) without a display.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "verbs.h"

#include "platform/timestamps.h"

namespace {

struct Verb {
    const char* name;
    const char* usage;
    int (*run)(int argc, char** argv); // argv[0] is the verb
};

const Verb kVerbs[] = {
    {"screenshot", nullptr, screenshotVerb}, // its usage is the verb's own (kScreenshotUsage)
    {"print", "print FORM OUT.pdf [--league ALIAS] [--paper letter|a4|legal|fit] [--landscape] | --report NAME OUT.pdf --league ALIAS",
     printVerb},
    {"import", "import PACKET --league ALIAS", importVerb},
    {"check-team", "check-team FILE [--team N]", checkTeamVerb},
    {"account", "account DATA_FOLDER --server-env ENV --account FILE --password-file FILE [--program DIR] [--builds LIST] [--update-key FILE] | --office --server-env ENV",
     accountVerb},
    {"artgen", "artgen DIR [PARKCONFIG]", artgenVerb},
    {"screen", "screen OUT.png", screenVerb},
};

void usage(std::FILE* to)
{
    std::fprintf(to, "usage: hlxctl VERB ...\n");
    for (const auto& v : kVerbs)
        if (v.usage)
            std::fprintf(to, "  hlxctl %s\n", v.usage);
        else if (std::strcmp(v.name, "screenshot") == 0) {
            // its lines as they stand under "usage: ", moved to the list's margin
            for (std::string_view rest = kScreenshotUsage; !rest.empty();) {
                std::string_view line = rest.substr(0, rest.find('\n'));
                rest.remove_prefix(std::min(rest.size(), line.size() + 1));
                if (line.substr(0, 7) == "       ")
                    line.remove_prefix(7);
                std::fprintf(to, "  %.*s\n", static_cast<int>(line.size()), line.data());
            }
        }
}

} // namespace

int main(int argc, char** argv)
{
    settleTimeZone(); // before any thread starts
    if (argc < 2) {
        usage(stderr);
        return 2;
    }
    // asked for: the usage on standard output, and success
    if (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0) {
        usage(stdout);
        return 0;
    }
    for (const auto& v : kVerbs)
        if (std::strcmp(argv[1], v.name) == 0)
            return v.run(argc - 1, argv + 1);
    std::fprintf(stderr, "hlxctl: unknown verb \"%s\"\n", argv[1]);
    usage(stderr);
    return 2;
}
