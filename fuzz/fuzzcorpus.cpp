// fuzzcorpus FOLDER: writes the seed inputs of the file-reading fuzz targets
// into FOLDER/<target>/, from generated leagues, so that each target starts
// from well-formed files. The inputs are small; run it again after a format
// changes and check the result in as fuzz/corpus/.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "boxscores.h"
#include "engines/customleague/leaguedesign.h"
#include "engines/reports/report_text.h"
#include "frame/admin.h"
#include "frame/settings.h"
#include "kit/pictures.h"
#include "league_model.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/recordfile.h"
#include "leaguedata/statcluster.h"
#include "leaguedata/teamfile.h"
#include "packet.h"
#include "photo_draw.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "platform/updatelist.h"
#include "records.h"
#include "refdb_writers.h"
#include "replays.h"
#include "server/customindex.h"
#include "updatesign.h"

namespace fs = std::filesystem;

namespace {

fs::path gOut;

void put(const std::string& target, const std::string& name, const std::string& bytes)
{
    fs::create_directories(gOut / target);
    std::ofstream out(gOut / target / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string lines(const std::vector<std::string>& v)
{
    std::string out;
    for (const std::string& s : v)
        out += s + "\r\n";
    return out;
}

void league(LeagueData& d, int teams, int br, int pr, uint64_t seed)
{
    LeagueModelOptions o;
    o.teams = teams;
    o.brLimit = br;
    o.prLimit = pr;
    o.seed = seed;
    o.myTeam = 2;
    fillLeagueModel(d, o);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzzcorpus FOLDER\n");
        return 2;
    }
    gOut = argv[1];
    const fs::path tmp = gOut / ".tmp";
    fs::create_directories(tmp);

    // team files and draft cards of two generated leagues
    const std::string header = teamFileVersionHeader("7:7:7:7:7:0");
    int n = 0;
    for (auto [teams, br, pr] : {std::tuple{2, 8, 6}, std::tuple{4, 21, 17}}) {
        auto d = std::make_unique<LeagueData>();
        league(*d, teams, br, pr, static_cast<uint64_t>(11 + n));
        put("teamfile_fuzz", "league" + std::to_string(n) + ".orf", teamFileBytes(*d, header));
        const std::string card = draftCardBytes(*d);
        put("draftcard_fuzz", "card" + std::to_string(n) + ".dra", card);
        std::string results;
        for (int t = 1; t <= teams; ++t)
            results += std::to_string(t) + "\r\n" + card;
        put("draftcard_fuzz", "results" + std::to_string(n) + ".dra", results);

        // the custom index of the league, behind its folder text
        CustomIndexText index;
        for (int t = 1; t <= teams; ++t)
            index.add(std::to_string(1900 + t) + " " + d->gTeamName.value(t), t, "pw" + std::to_string(t));
        put("customindex_fuzz", "index" + std::to_string(n) + ".cus", "Leagues\\Fuzz\\\n" + index.text() + "\r\n");
        ++n;
    }

    // record files: the first categories of a league's individual records,
    // and the first team records behind an individual half of empty slots
    {
        const std::vector<std::string> recordLines = splitText(datagen::seasonRecordFile(5, "Fuzz"), "\r\n");
        std::string head, team;
        for (int i = 0; i < 60; ++i)
            head += recordLines[static_cast<size_t>(i)] + "\r\n";
        for (int i = 0; i < kRecordHalfLines; ++i)
            team += "0,\n";
        for (int i = kRecordHalfLines; i < kRecordHalfLines + 40; ++i)
            team += recordLines[static_cast<size_t>(i)] + "\r\n";
        put("recordfile_fuzz", "individual-head.db", head);
        put("recordfile_fuzz", "team-head.db", team);
    }

    // a park configuration file: three seasons of one park (one picture) and another park
    {
        std::string parks;
        for (int k = 0; k < 4; ++k) {
            datagen::ParkConfig p;
            p.leagueIndex = static_cast<int16_t>(k < 3 ? 0 : 1);
            p.leagueCode = k < 3 ? "AL" : "NL";
            p.cityIndex = static_cast<int16_t>(k < 3 ? 5 : 12);
            p.parkCode = k < 3 ? "BOS07" : "NYC03";
            p.parkName = k < 3 ? "Fenway Meadows" : "Harbor Grounds";
            p.year = static_cast<int16_t>(1950 + k);
            p.capacity = 30000 + 1000 * k;
            p.surface = k == 3 ? 'A' : 'N';
            p.fairTerritory = "Large";
            p.cover = k == 3 ? 'D' : 'O';
            for (int d = 0; d < 11; ++d)
                p.distances[d] = static_cast<int16_t>(d % 2 ? 0 : 310 + 10 * d);
            p.backstop = 60;
            p.foulTerritory = k == 3 ? "12" : "L";
            for (int f = 0; f < 5; ++f)
                p.fenceHeights[f] = static_cast<int16_t>(8 + 3 * f);
            p.faces = "NE";
            p.games = 77;
            p.runFactor = static_cast<int16_t>(95 + 5 * k);
            for (int st = 0; st < 7; ++st)
                for (int side = 0; side < 3; ++side)
                    p.statFactors[st][side] = static_cast<int16_t>(90 + st * 3 + side);
            p.pictureFile = k < 3 ? "Fenway_Meadows.jpg" : "harbor grounds.JPG";
            parks += datagen::parkConfigRecord(p);
        }
        put("parkconfig_fuzz", "parks.db", parks);
    }

    // a league design of the FOUR Division page with a custom-built team and challenge mode
    {
        LeagueDesign design;
        design.leagueName = "Custom_fuzz-01";
        design.alias = "Fuzz-League";
        design.schedule4x6 = "Fuzz schedule";
        design.rpl = "150";
        const std::string blanks(50, ' ');
        for (int i = 1; i <= 6; ++i)
            setSlotText(design, {1, i}, std::to_string(1920 + i) + " Team " + std::to_string(i) + blanks + "{" +
                                            std::to_string(1920 + i) + ",AL,T" + std::to_string(i) + ",01}");
        design.slotTeamName[2] = "Fuzz Builders";
        design.slotPark[2] = "Fenway Meadows";
        std::string roster;
        for (int r = 0; r < kRosterEntries; ++r)
            roster += (r ? "|" : "") + std::string("P") + std::to_string(r) + " Player,1927,AL,NYA,05";
        design.slotRoster[2] = roster;
        design.careerMode = "1";
        design.injuries = true;
        design.environment = "AL:1927";
        design.designatedHitter = true;
        design.challengeMode = 1;
        design.challengeAiLevel = 2;
        challengeTeamSelect(design, SlotRef{1, 3});
        put("leaguedesign_fuzz", "design.txt", leagueDesignText(design, [] { return std::string("Custom_fuzz-01"); }));
    }

    // a printable report: a title, tab stops, rows, colours, alignment and a new page
    {
        ReportText r;
        r.setup().title("LEAGUE STANDINGS").reset().tabs({4, 21, 27, 40});
        r.row({"TEAM", "   W", "   L", "  PCT"});
        r.row({"Boston", "  20", "  10", " .667"});
        r.redOn().row({"Totals:", "  30", "  30"}).redOff();
        r.line("\x1B\x1E" "RRIGHT");
        r.line("\x0C");
        r.line("\x1B+\x10\x1B\x1E" "C\x1Br6\x1B" "EGREEN\x1B" "F");
        put("reportpages_fuzz", "report.txt", r.bytes());
    }

    // replay rows: two games of one date and one of the next, of a generated league
    {
        auto d = std::make_unique<LeagueData>();
        league(*d, 4, 21, 17, 21);
        std::vector<datagen::ReplayGame> games;
        for (int g = 0; g < 3; ++g) {
            datagen::ReplayGame rg;
            rg.gameNo = 101 + g;
            rg.date = g < 2 ? "May 16 2027" : "May 17 2027";
            rg.archiveKey = "2027-05-1" + std::to_string(6 + g / 2);
            rg.visitor = 1 + 2 * (g % 2);
            rg.home = 2 + 2 * (g % 2);
            rg.attendance = 21000 + 1000 * g;
            games.push_back(rg);
        }
        put("replayrows_fuzz", "replays.txt",
            datagen::replayRows(*d, {datagen::DataFolderSize::Small, 1}, games, 7));
        // the box score files of the same games: one day's two, and the last alone
        put("boxscorelist_fuzz", "two-games.csv",
            datagen::boxScoreFile(*d, {games[0], games[1]}, games[0].date));
        put("boxscorelist_fuzz", "one-game.csv", datagen::boxScoreFile(*d, {games[2]}, games[2].date));
    }

    // the stat cluster of a two-team league of few slots (the fuzz target
    // writes such a league back)
    {
        auto d = std::make_unique<LeagueData>();
        league(*d, 2, 8, 6, 33);
        put("statcluster_fuzz", "cluster2.txt", statClusterBytes(*d));
    }

    // the league cluster of a small packet, whole and cut short where its
    // team blocks begin; the packet itself as the server makes it (first byte
    // odd: the archive), and the cut cluster alone (first byte even: put in an
    // archive)
    {
        datagen::PacketOptions o;
        o.teams = 2;
        o.brLimit = 8;
        o.prLimit = 6;
        o.rotation = 3;
        o.seed = 41;
        o.alias = "Fuzz";
        o.folder = {datagen::DataFolderSize::Small, 1, 0};
        const datagen::GeneratedPacket g = datagen::generatePacket(o);
        put("cluster_fuzz", "league2.orf", g.cluster);
        size_t cut = 0; // after the lines outside the team blocks, near enough
        for (int line = 0; line < 270 + 24 * o.teams; ++line) {
            const size_t end = g.cluster.find('\n', cut);
            if (end == std::string::npos)
                break;
            cut = end + 1;
        }
        put("cluster_fuzz", "league-block.orf", g.cluster.substr(0, cut));
        std::string error;
        if (!datagen::writeZipArchive(tmp / "packet.zip", g.members, &error)) {
            std::fprintf(stderr, "fuzzcorpus: %s\n", error.c_str());
            return 1;
        }
        put("packetimport_fuzz", "packet.zip", "\x01" + slurp(tmp / "packet.zip"));
        put("packetimport_fuzz", "cut-cluster.orf", std::string(1, '\0') + g.cluster.substr(0, cut));
    }

    // a signed update list as the update server holds it: the public key, the
    // signature and the list; and the same under another key
    {
        fs::create_directories(tmp / "update");
        std::ofstream(tmp / "update" / "v7_xgr.zip", std::ios::binary) << "graphics module";
        std::ofstream(tmp / "update" / "v7_app.zip", std::ios::binary) << "program module";
        const datagen::UpdateKeyPair keys = datagen::newUpdateKeyPair(), other = datagen::newUpdateKeyPair();
        if (!datagen::signUpdateFolder(tmp / "update", {{"v7_xgr.zip", "2"}, {"v7_app.zip", "7"}}, keys.secretHex)) {
            std::fprintf(stderr, "fuzzcorpus: the update list was not signed\n");
            return 1;
        }
        std::string signature = slurp(tmp / "update" / kUpdateSignatureName);
        while (!signature.empty() && (signature.back() == '\n' || signature.back() == '\r'))
            signature.pop_back();
        const std::string list = slurp(tmp / "update" / kUpdateListName);
        put("updatelist_fuzz", "signed.txt", keys.publicHex + "\n" + signature + "\n" + list);
        put("updatelist_fuzz", "other-key.txt", other.publicHex + "\n" + signature + "\n" + list);
    }

    // the settings files with their defaults (first byte: scope and operation)
    for (int op = 0; op < 8; ++op) {
        const bool leagueScope = op & 1;
        std::string seed(1, static_cast<char>(op));
        seed += "New value\n" + lines(settingsDefaults(leagueScope ? "L" : "G"));
        put("settings_fuzz", "settings" + std::to_string(op) + ".hlx", seed);
    }

    // a defaults file of the shipped form, with made-up values
    put("defaults_fuzz", "defaults.ini",
        "# Machine-wide defaults\n"
        "admin_phrase_hash=0123456789abcdef$00ff\n"
        "admin_user=admin\n"
        "update_ftp_host=updates.example\n"
        "update_ftp_password=\n"
        "support_email=help@example.org\n"
        "server_host=127.0.0.1\r\n"
        "server_port=3306\n");

    // a key store file as the store writes it
    ::setenv("HLX_REGISTRY_DIR", tmp.c_str(), 1);
    regWriteString(HKEY_CURRENT_USER, "SOFTWARE\\Halcyra Sim Dozidevo", "*", "default");
    regWriteString(HKEY_CURRENT_USER, "SOFTWARE\\Halcyra Sim Dozidevo\\Leagues", "Alpha_password", "p=w[1]%");
    regWriteString(HKEY_CURRENT_USER, "SOFTWARE\\Fuzz\\Key", "Name", "text\twith\ttabs");
    put("registry_fuzz", "hive.reg", std::string("value") + '\0' + "Name" + '\0' +
                                         slurp(registryFile(HKEY_CURRENT_USER)));

    // logos: a PNG and a JPEG behind a team name and a box size
    const std::string pic = kit::pictureCreate(12, 9);
    kit::pictureSave(pic, (tmp / "logo.png").string());
    put("logos_fuzz", "logo.png", "Alpha Bears\n\x40\x30" + slurp(tmp / "logo.png"));
    put("logos_fuzz", "logo.jpg", "Beta Owls\n\x20\x60" + datagen::drawNoPicture(16, 24));

    fs::remove_all(tmp);
    return 0;
}
