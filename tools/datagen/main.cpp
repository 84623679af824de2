// datagen: writes the data folder, leagues and packets the client reads.
// Each verb is one entry of the verb table: its name, a one-line usage and
// the routine that runs it with the remaining arguments.
#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "datafolder.h"

namespace {

using Args = std::vector<std::string>;

int datafolderVerb(const Args& args)
{
    datagen::DataFolderOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "datagen datafolder: %s needs a value\n", what);
                std::exit(2);
            }
            return args[++i];
        };
        if (a == "--size") {
            const std::string v = value("--size");
            if (v == "small")
                o.size = datagen::DataFolderSize::Small;
            else if (v == "full")
                o.size = datagen::DataFolderSize::Full;
            else {
                std::fprintf(stderr, "datagen datafolder: --size is small or full\n");
                return 2;
            }
        } else if (a == "--seed") {
            o.seed = std::strtoull(value("--seed").c_str(), nullptr, 10);
        } else if (a == "--ca") {
            o.caFile = value("--ca");
        } else if (a == "--no-photos") {
            o.photos = false;
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "datagen datafolder: unknown option %s\n", a.c_str());
            return 2;
        } else if (o.folder.empty()) {
            o.folder = a;
        } else {
            std::fprintf(stderr, "datagen datafolder: one folder only\n");
            return 2;
        }
    }
    if (o.folder.empty()) {
        std::fprintf(stderr, "datagen datafolder: no folder given\n");
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    datagen::DataFolderSummary s;
    std::string error;
    if (!datagen::generateDataFolder(o, &s, &error)) {
        std::fprintf(stderr, "datagen datafolder: %s\n", error.c_str());
        return 1;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("data folder %s: %d players, %d player-seasons (%d-%d), %d park configurations, %d photos, %.1f s\n",
                o.folder.c_str(), s.players, s.seasons, s.firstYear, s.lastYear, s.parks, s.photos, secs);
    return 0;
}

struct Verb {
    const char* name;
    const char* usage;
    int (*run)(const Args&);
};

const Verb kVerbs[] = {
    {"datafolder", "datafolder DIR [--size small|full] [--seed N] [--ca FILE] [--no-photos]", datafolderVerb},
};

void usage()
{
    std::fprintf(stderr, "usage: datagen VERB ...\n");
    for (const auto& v : kVerbs)
        std::fprintf(stderr, "  datagen %s\n", v.usage);
}

} // namespace

int main(int argc, char** argv)
{
    // Pictures are drawn with Qt's painter without a display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        usage();
        return 2;
    }
    const std::string verb = argv[1];
    for (const auto& v : kVerbs)
        if (verb == v.name)
            return v.run(Args(argv + 2, argv + argc));
    std::fprintf(stderr, "datagen: unknown verb %s\n", verb.c_str());
    usage();
    return 2;
}
