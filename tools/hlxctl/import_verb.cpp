// hlxctl import PACKET --league ALIAS
#include <cstdio>
#include <filesystem>
#include <string>
#include <optional>

#include "frame/globals.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "platform/paths.h"
#include "server/packetdownload.h"
#include "server/leagueloader.h"
#include "server/packetimport.h"
#include "server/threads.h"
#include "session.h"
#include "verbs.h"

int importVerb(int argc, char** argv)
{
    std::string packet, alias;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--league" && i + 1 < argc)
            alias = argv[++i];
        else if (!a.empty() && a[0] != '-' && packet.empty())
            packet = a;
        else {
            packet.clear();
            break;
        }
    }
    if (packet.empty() || alias.empty()) {
        std::fprintf(stderr, "usage: hlxctl import PACKET --league ALIAS\n");
        return 2;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_regular_file(packet, ec)) {
        std::fprintf(stderr, "hlxctl import: no packet file %s\n", packet.c_str());
        return 2;
    }
    // the packet keeps its name in the league folder: one plain ".zip" name
    const auto name = safePacketFileName(fs::path(packet).filename().string());
    if (!name) {
        std::fprintf(stderr, "hlxctl import: %s is not a packet name (NAME.zip)\n", packet.c_str());
        return 2;
    }
    std::string why;
    if (!openKeyStoreSession(&why) || !selectLeague(alias, &why)) {
        std::fprintf(stderr, "hlxctl import: %s\n", why.c_str());
        return 1;
    }
    if (!connectSession(&why)) {
        std::fprintf(stderr, "hlxctl import: %s\n", why.c_str());
        closeSession();
        return 1;
    }
    const fs::path folder = nativePath(nb_data_loc + gLeagueDir);
    if (fs::absolute(packet, ec) != fs::absolute(folder / *name, ec))
        fs::copy_file(packet, folder / *name, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "hlxctl import: cannot copy the packet into %s: %s\n", folder.c_str(),
                     ec.message().c_str());
        closeSession();
        return 1;
    }
    // packets that already wait in the folder are older: the import takes the
    // folder's packets in name order, as the loader does, until this one is
    // in or refused
    int result = kImportNoCluster;
    std::optional<RefusedPacket> refusedOwn;
    for (int pass = 0; pass < 100 && !refusedOwn; ++pass) {
        result = processPacket();
        kit::test::waitIdle();
        for (const RefusedPacket& r : lastRefusedPackets())
            if (r.fileName == *name)
                refusedOwn = r;
        if (!fs::exists(folder / *name, ec) || (result != kImportDone && result != kImportNoCluster))
            break;
    }
    // the program loads a league after its import, and the load
    // post-processes the set: archives, calendar and news, and the printable
    // reports the league's settings ask for; the import verb does the same
    if (result == kImportDone && !refusedOwn) {
        const int loaded = loadTeam();
        kit::test::waitIdle();
        if (loaded != kImportDone && loaded != kImportNoCluster)
            result = loaded;
    }
    std::printf("%d\n", result);
    const std::string status = statusLog();
    if (!status.empty())
        std::fprintf(stderr, "%s\n", status.c_str());
    closeSession();
    if (refusedOwn) {
        std::fprintf(stderr, "hlxctl import: %s refused: %s\n", name->c_str(), refusedOwn->reason.c_str());
        return 1;
    }
    return result == kImportDone || result == kImportNoCluster ? 0 : 1;
}
