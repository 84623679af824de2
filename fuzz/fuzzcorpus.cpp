// fuzzcorpus FOLDER: writes the seed inputs of the file-reading fuzz targets
// into FOLDER/<target>/, from generated leagues, so that each target starts
// from well-formed files. The inputs are small; run it again after a format
// changes and check the result in as fuzz/corpus/.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame/admin.h"
#include "frame/settings.h"
#include "kit/pictures.h"
#include "league_model.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamfile.h"
#include "photo_draw.h"
#include "platform/registry.h"
#include "server/customindex.h"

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
