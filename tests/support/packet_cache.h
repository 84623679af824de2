#pragma once
// Result packets from the generator, made once per test program: the same
// options give the same packet, so a test that asks for the packet of options
// asked before gets the packet made then, and the bytes of its zip archive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "datagen/lib/packet.h"
#include "support/tempdir.h"

namespace hlxtest {

// A generated packet, the bytes of its zip archive ("" when it could not be
// written) and its file name. Read it, never change it: the packet is shared,
// and made under another league alias when fileName names the asked one.
struct SharedPacket {
    std::shared_ptr<const datagen::GeneratedPacket> packet;
    std::string zip;
    std::string fileName;
};

namespace packet_cache {

// The alias the kept packets are made under: the league alias names only the
// packet's file ("<season>_<day>_<alias>.zip") unless the draft results name
// the league too.
inline const char* const kAlias = "Alpha";

inline SharedPacket made(const datagen::PacketOptions& o)
{
    static std::map<std::string, SharedPacket> kept;
    const std::string key = datagen::packetOptionsKey(o);
    const std::string faultKey = key + "|" + std::to_string(static_cast<int>(o.fault));
    if (!key.empty()) {
        auto it = kept.find(faultKey);
        if (it != kept.end())
            return it->second;
    }
    std::shared_ptr<datagen::GeneratedPacket> g;
    if (key.empty() || o.fault == datagen::PacketFault::None) {
        g = std::make_shared<datagen::GeneratedPacket>(datagen::generatePacket(o));
    } else {
        // a faulty packet is the sound packet of its options with the fault
        datagen::PacketOptions sound = o;
        sound.fault = datagen::PacketFault::None;
        g = std::make_shared<datagen::GeneratedPacket>(*made(sound).packet);
        datagen::applyPacketFault(*g, o.fault);
    }
    SharedPacket out;
    TempDir tmp;
    std::string error;
    EXPECT_TRUE(datagen::writeZipArchive(tmp.path() / "packet.zip", g->members, &error)) << error;
    out.zip = readFile(tmp.path() / "packet.zip");
    out.fileName = g->fileName;
    out.packet = std::move(g);
    if (!key.empty() && !out.zip.empty())
        kept.emplace(faultKey, out);
    return out;
}

} // namespace packet_cache

// The packet of the options, made once per test program (a packet shaped by
// the caller's touches is made anew each time). For another league alias it
// is the kept packet, under the file name of that alias.
inline SharedPacket sharedPacket(const datagen::PacketOptions& o)
{
    if (o.draftResults || o.alias == packet_cache::kAlias)
        return packet_cache::made(o);
    datagen::PacketOptions kept = o;
    kept.alias = packet_cache::kAlias;
    SharedPacket out = packet_cache::made(kept);
    const std::string from = std::string("_") + packet_cache::kAlias + ".zip";
    const std::string& name = out.fileName;
    EXPECT_TRUE(name.size() > from.size() && name.compare(name.size() - from.size(), from.size(), from) == 0) << name;
    out.fileName = name.substr(0, name.size() - from.size()) + "_" + o.alias + ".zip";
    return out;
}

// Writes the packet of the options into `folder` (made when missing) under
// its file name; the packet as sharedPacket gives it.
inline SharedPacket saveSharedPacket(const std::filesystem::path& folder, const datagen::PacketOptions& o)
{
    SharedPacket made = sharedPacket(o);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream file(folder / made.fileName, std::ios::binary | std::ios::trunc);
    file << made.zip;
    file.close();
    EXPECT_TRUE(file && !made.zip.empty()) << "cannot write " << (folder / made.fileName);
    return made;
}

} // namespace hlxtest
