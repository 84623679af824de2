// datagen: writes the data folder, leagues and packets the client reads.
// Each verb is one entry of the verb table: its name, a one-line usage and
// the routine that runs it with the remaining arguments.
#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "datafolder.h"
#include "demo.h"
#include "packet.h"
#include "season_model.h"

namespace {

using Args = std::vector<std::string>;

// The value after option args[i] (i moves onto it); a missing value ends the
// program with status 2.
std::string optionValue(const char* verb, const Args& args, size_t& i, const char* what)
{
    if (i + 1 >= args.size()) {
        std::fprintf(stderr, "datagen %s: %s needs a value\n", verb, what);
        std::exit(2);
    }
    return args[++i];
}

// An argument no option took: the verb's one folder. False, with the
// message printed, for an unknown option or a second folder.
template <class Folder>
bool takeFolder(const char* verb, const std::string& a, Folder& folder)
{
    if (!a.empty() && a[0] == '-') {
        std::fprintf(stderr, "datagen %s: unknown option %s\n", verb, a.c_str());
        return false;
    }
    if (!folder.empty()) {
        std::fprintf(stderr, "datagen %s: one folder only\n", verb);
        return false;
    }
    folder = a;
    return true;
}

// False, with the message printed, when no folder was given.
template <class Folder>
bool haveFolder(const char* verb, const Folder& folder)
{
    if (folder.empty()) {
        std::fprintf(stderr, "datagen %s: no folder given\n", verb);
        return false;
    }
    return true;
}

// The value of --size; false, with the message printed, for another text.
bool sizeOption(const char* verb, const std::string& v, datagen::DataFolderSize& size)
{
    if (v == "small")
        size = datagen::DataFolderSize::Small;
    else if (v == "full")
        size = datagen::DataFolderSize::Full;
    else {
        std::fprintf(stderr, "datagen %s: --size is small or full\n", verb);
        return false;
    }
    return true;
}

int datafolderVerb(const Args& args)
{
    static constexpr char kVerb[] = "datafolder";
    datagen::DataFolderOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) { return optionValue(kVerb, args, i, what); };
        if (a == "--size") {
            if (!sizeOption(kVerb, value("--size"), o.size))
                return 2;
        } else if (a == "--seed") {
            o.seed = std::strtoull(value("--seed").c_str(), nullptr, 10);
        } else if (a == "--ca") {
            o.caFile = value("--ca");
        } else if (a == "--no-photos") {
            o.photos = false;
        } else if (!takeFolder(kVerb, a, o.folder)) {
            return 2;
        }
    }
    if (!haveFolder(kVerb, o.folder))
        return 2;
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

int packetVerb(const Args& args)
{
    static constexpr char kVerb[] = "packet";
    datagen::PacketOptions o;
    o.draftPicks = true;
    o.draftResults = true;
    std::string folder;
    bool demoCustom = false; // the demo's custom league (its --seed the demo's)
    datagen::DemoOptions demo;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) { return optionValue(kVerb, args, i, what); };
        auto number = [&](const char* what) { return std::atoi(value(what).c_str()); };
        if (a == "--teams")
            o.teams = number("--teams");
        else if (a == "--brlimit")
            o.brLimit = number("--brlimit");
        else if (a == "--prlimit")
            o.prLimit = number("--prlimit");
        else if (a == "--rotation")
            o.rotation = number("--rotation");
        else if (a == "--my-team")
            o.myTeam = number("--my-team");
        else if (a == "--seed")
            o.seed = std::strtoull(value("--seed").c_str(), nullptr, 10);
        else if (a == "--alias")
            o.alias = value("--alias");
        else if (a == "--day")
            o.simDay = number("--day");
        else if (a == "--demo-custom")
            demoCustom = true;
        else if (a == "--challenge") {
            const std::string v = value("--challenge");
            if (v != "0" && v != "1") {
                std::fprintf(stderr, "datagen packet: --challenge is 0 or 1\n");
                return 2;
            }
            o.challengeMode = v == "1";
        } else if (a == "--ai") {
            const std::string v = value("--ai");
            if (v.size() != 1 || v[0] < '0' || v[0] > '3') {
                std::fprintf(stderr, "datagen packet: --ai is 0 to 3\n");
                return 2;
            }
            o.aiLevel = v[0] - '0';
        }
        else if (a == "--size") {
            if (!sizeOption(kVerb, value("--size"), demo.size))
                return 2;
        } else if (a == "--fault") {
            const std::string f = value("--fault");
            if (f == "wrong-tag")
                o.fault = datagen::PacketFault::WrongTag;
            else if (f == "truncated")
                o.fault = datagen::PacketFault::Truncated;
            else if (f == "zip-slip")
                o.fault = datagen::PacketFault::ZipSlip;
            else if (f == "too-many-teams")
                o.fault = datagen::PacketFault::TooManyTeams;
            else {
                std::fprintf(stderr, "datagen packet: --fault is wrong-tag, truncated, zip-slip or too-many-teams\n");
                return 2;
            }
        } else if (!takeFolder(kVerb, a, folder)) {
            return 2;
        }
    }
    if (!haveFolder(kVerb, folder))
        return 2;
    if (o.teams < 1 || o.teams > kMaxTeams || o.brLimit < 0 || o.brLimit > kBatterSlotBound || o.prLimit < 0 ||
        o.prLimit > kPitcherSlotBound || o.rotation < 0 || o.rotation > 11) {
        std::fprintf(stderr, "datagen packet: teams 1..24, brlimit 0..21, prlimit 0..17, rotation 0..11\n");
        return 2;
    }
    if (o.simDay < 0 || o.simDay > datagen::kRegularSeasonDays) {
        std::fprintf(stderr, "datagen packet: day 1..%d\n", datagen::kRegularSeasonDays);
        return 2;
    }
    datagen::GeneratedPacket g;
    std::string error;
    if (demoCustom) {
        // the demo's custom league on a later day: the league the demo
        // installed (same seed, size and alias), its season played on
        if (o.seed != 1)
            demo.seed = o.seed;
        if (o.alias != datagen::PacketOptions{}.alias)
            demo.customAlias = o.alias;
        o.teams = 16;
        g = datagen::demoCustomPacket(demo, o.simDay > 0 ? o.simDay : 20);
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (!datagen::writeZipArchive(std::filesystem::path(folder) / g.fileName, g.members, &error)) {
            std::fprintf(stderr, "datagen packet: %s\n", error.c_str());
            return 1;
        }
    } else if (!datagen::writePacket(folder, o, &g, &error)) {
        std::fprintf(stderr, "datagen packet: %s\n", error.c_str());
        return 1;
    }
    // the league wire of the set's last sim day, as a host posts it beside
    // the set: "wire", the team (0 for the league's own item) and the item
    const LeagueData& l = g.league;
    const std::string lastDay = l.gSimDate.substr(0, l.gSimDate.find(':'));
    std::printf("wire 0 The %s League completed sim day %s.\n", o.alias.c_str(), lastDay.c_str());
    for (int t = 1; t <= l.gNumTeams; ++t)
        std::printf("wire %d %s are %d wins into the season (%d-%d).\n", t, l.gTeamName.get(t).c_str(),
                    l.gTeamRecord.get(1, t, 1), l.gTeamRecord.get(1, t, 1), l.gTeamRecord.get(1, t, 2));
    long long lines = 0;
    for (char c : g.cluster)
        lines += c == '\n';
    std::printf("packet %s/%s: %d teams, cluster %lld lines, owner team %d password %s\n", folder.c_str(),
                g.fileName.c_str(), o.teams, lines, o.myTeam, g.ownerPassword.c_str());
    // the owner's team name alone on the last line, for a host that records the franchise
    std::printf("team name %s\n", g.league.gTeamName.get(o.myTeam).c_str());
    return 0;
}

int demoVerb(const Args& args)
{
    static constexpr char kVerb[] = "demo";
    datagen::DemoOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) { return optionValue(kVerb, args, i, what); };
        if (a == "--size") {
            if (!sizeOption(kVerb, value("--size"), o.size))
                return 2;
        } else if (a == "--seed") {
            o.seed = std::strtoull(value("--seed").c_str(), nullptr, 10);
        } else if (a == "--alias") {
            o.alias = value("--alias");
        } else if (a == "--user") {
            o.user = value("--user");
        } else if (a == "--userid") {
            o.userId = std::atol(value("--userid").c_str());
        } else if (a == "--my-team") {
            o.myTeam = std::atoi(value("--my-team").c_str());
        } else if (a == "--day") {
            o.day = std::atoi(value("--day").c_str());
        } else if (a == "--no-photos") {
            o.photos = false;
        } else if (a == "--assets") {
            o.assets = value("--assets");
        } else if (a == "--no-server-wide-rows") {
            o.serverWideRows = false;
        } else if (a == "--lobby-attachment") {
            o.lobbyAttachment = true;
        } else if (a == "--open-league") {
            o.ownerHoldsTeam = false;
        } else if (a == "--data-from") {
            o.dataFrom = value("--data-from");
        } else if (!takeFolder(kVerb, a, o.folder)) {
            return 2;
        }
    }
    if (!haveFolder(kVerb, o.folder))
        return 2;
    const auto t0 = std::chrono::steady_clock::now();
    datagen::DemoSummary s;
    std::string error;
    if (!datagen::generateDemo(o, &s, &error)) {
        std::fprintf(stderr, "datagen demo: %s\n", error.c_str());
        return 1;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    for (const std::string& note : s.notes)
        std::fprintf(stderr, "datagen demo: given up: %s\n", note.c_str());
    const std::string players = o.dataFrom.empty() ? std::to_string(s.dataFolder.players) + " players"
                                                   : "data folder of " + o.dataFrom.string();
    std::printf("demo %s: league %s, 24 teams, owner %s (team %d, %s), results %s loaded, %s on the server; "
                "%s; %.1f s\n",
                o.folder.c_str(), o.alias.c_str(), o.user.c_str(), o.myTeam, s.teamName.c_str(), s.currentSet.c_str(),
                s.newerSet.c_str(), players.c_str(), secs);
    return 0;
}

// The season the packets play: its last day, for a host that plays a
// league's events on to it ("last day 183").
int seasonVerb(const Args& args)
{
    if (!args.empty()) {
        std::fprintf(stderr, "datagen season: no options\n");
        return 2;
    }
    std::printf("last day %d\n", datagen::kRegularSeasonDays);
    return 0;
}

struct Verb {
    const char* name;
    const char* usage;
    int (*run)(const Args&);
};

const Verb kVerbs[] = {
    {"datafolder", "datafolder DIR [--size small|full] [--seed N] [--ca FILE] [--no-photos]", datafolderVerb},
    {"packet",
     "packet DIR [--teams T] [--brlimit B] [--prlimit P] [--rotation R] [--my-team N] [--seed N] [--alias A] "
     "[--day D] [--challenge 0|1] [--ai 0-3] [--fault wrong-tag|truncated|zip-slip|too-many-teams] | "
     "packet DIR --demo-custom [--seed N] "
     "[--size small|full] [--alias A] [--day D]",
     packetVerb},
    {"demo",
     "demo DIR [--size small|full] [--seed N] [--alias A] [--user NAME] [--userid N] [--my-team N] [--day D] "
     "[--no-photos] [--no-server-wide-rows [--lobby-attachment]] [--open-league] [--assets DIR] "
     "[--data-from DATAFOLDER]",
     demoVerb},
    {"season", "season", seasonVerb},
};

void usage(std::FILE* to)
{
    std::fprintf(to, "usage: datagen VERB ...\n");
    for (const auto& v : kVerbs)
        std::fprintf(to, "  datagen %s\n", v.usage);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        usage(stderr);
        return 2;
    }
    const std::string verb = argv[1];
    // asked for: the usage on standard output, and success
    if (verb == "-h" || verb == "--help") {
        usage(stdout);
        return 0;
    }
    for (const auto& v : kVerbs) {
        if (verb != v.name)
            continue;
        // Pictures are drawn with Qt's painter without a display.
        if (!std::getenv("QT_QPA_PLATFORM"))
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        QGuiApplication app(argc, argv);
        return v.run(Args(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "datagen: unknown verb %s\n", verb.c_str());
    usage(stderr);
    return 2;
}
