// The unzip-and-import path over random packets. Each input is saved as the
// packet of a league folder and imported: the first byte chooses whether the
// rest is the zip archive itself or the league cluster inside a well-formed
// archive. Whatever happens, nothing may be written outside the data folder,
// and a packet that is not accepted leaves the league's stat cluster as it was.
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "frame/globals.h"
#include "fuzz_support.h"
#include "frame/message.h"
#include "leaguedata/leaguearrays.h"
#include "server/packetimport.h"
#include "server/threads.h"

namespace fs = std::filesystem;

namespace {

fs::path gRoot;

// Boxes are answered with their first button and shown nowhere.
std::string quietBox(const std::string&, const std::string&, const std::string&, const std::string& buttons)
{
    const size_t bar = buttons.find('|');
    return buttons.empty() ? std::string("OK") : buttons.substr(0, bar);
}

void setUp()
{
    gRoot = fuzzsupport::scratch();
    ::setenv("HLX_REGISTRY_DIR", (gRoot / "reg").c_str(), 1);
    nb_data_loc = (gRoot / "data").string() + "/";
    gLeagueAlias = "Fuzz";
    gLeagueDir = "Leagues\\Fuzz\\";
    setBoxSink(quietBox);
}

void zipWithCluster(const fs::path& p, const std::string& cluster)
{
    zipFile zf = zipOpen64(p.c_str(), APPEND_STATUS_CREATE);
    if (!zf)
        return;
    zip_fileinfo fi{};
    if (zipOpenNewFileInZip(zf, "cluster.orf", &fi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 1) == ZIP_OK) {
        if (!cluster.empty())
            zipWriteInFileInZip(zf, cluster.data(), static_cast<unsigned>(cluster.size()));
        zipCloseFileInZip(zf);
    }
    zipClose(zf, nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (gRoot.empty())
        setUp();
    if (size == 0)
        return 0;
    const fs::path folder = gRoot / "data" / "Leagues" / "Fuzz";
    fs::remove_all(gRoot / "data");
    fs::create_directories(folder);
    fuzzsupport::writeFile(folder / "REMNANT.ORF", "before");
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1)
        fuzzsupport::writeFile(folder / "1_1_Fuzz.zip", rest);
    else
        zipWithCluster(folder / "1_1_Fuzz.zip", rest);

    PacketImportSetup s;
    s.propertyKey = [](int) { return std::string("pw|1|Fuzz Team|0"); };
    const int result = importPacket(s, gLeague);
    if (result != kImportDone && result != kImportNoOwner && fuzzsupport::readFile(folder / "REMNANT.ORF") != "before")
        __builtin_trap();
    // nothing beside the data folder and the registry
    for (auto& e : fs::directory_iterator(gRoot))
        if (e.path().filename() != "data" && e.path().filename() != "reg")
            __builtin_trap();
    for (auto& e : fs::directory_iterator(gRoot / "data"))
        if (e.path().filename() != "Leagues")
            __builtin_trap();
    return 0;
}
