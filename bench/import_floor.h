#pragma once
// The floor of a result packet's import. What the import leaves is the
// packet's members in the league folder (its league cluster read, not kept)
// and the files it makes from the cluster: the owner's team file and its
// archive copy, the stat cluster and its backup; and the cluster's values
// taken in. All or nothing, as the import is: a packet takes effect whole
// or not at all. The floor does the whole of that job with the least work.
// It inflates every member (as any reader of the packet must, with the
// program's own inflate: the deflated bytes read from the packet's file 64
// KiB at a time where minizip finds them, inflated by zlib and checked with
// the folded CRC, platform/zipcrc.h) into one buffer kept from member to
// member and never cleared (the inflate writes every byte of it) and writes
// it to a temporary file of its own beside its member in the league folder,
// gives it the member's time and starts its disk write; but the league
// cluster: that is inflated a quarter of a megabyte at a time and every line
// of it parsed as it comes into staged tables (benchfloor::parseInPieces:
// the values the files are made of; no copy of the whole cluster, whose
// fresh pages a first import would pay for). It prints the values of each
// made file one a line, a piece of some 160 KiB at a time, each piece
// written to the temporary file of every file that holds those bytes as it
// is printed (benchfloor::printInto: each distinct file printed once, as the
// archive copy and the backup hold the same bytes as their files; no byte
// written but the printed ones; no room for a whole file, whose fresh pages
// a first import would pay for), the disk write of each 4 MiB started as
// soon as it is written. Only when every member and made file is written are
// they flushed, renamed over their files and the folders flushed once
// (benchfloor::Replacement::commit), and the staged tables swapped in for
// the kept ones: a failure before leaves every file and the kept tables as
// they were, a crash leaves each file old or new and whole. Each line is
// parsed once, each value printed once and each file written once, with
// nothing else between: fewer reads or writes leave a file missing or not
// whole after a crash, or the packet in effect in part. The floor writes
// into a folder of its own, laid out as the league folder.
#include <unzip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <zlib.h>

#include "line_floor.h"
#include "platform/zipcrc.h"

namespace bench {

// A deflated entry inflated as the program inflates it: its deflated bytes
// read from the archive's file (`archive`) where minizip found them, 64 KiB
// at a time, inflated by zlib, and its size and CRC checked once whole.
class EntryInflate {
public:
    EntryInflate() = default;
    EntryInflate(const EntryInflate&) = delete;
    EntryInflate& operator=(const EntryInflate&) = delete;
    ~EntryInflate() { end(); }

    // The current entry of zf (a deflated one); false when it cannot be opened.
    bool open(unzFile zf, int archive, const unz_file_info64& info)
    {
        end();
        if (info.compression_method != Z_DEFLATED || unzOpenCurrentFile2(zf, nullptr, nullptr, 1) != UNZ_OK)
            return false;
        at_ = unzGetCurrentFileZStreamPos64(zf);
        unzCloseCurrentFile(zf);
        archive_ = archive;
        left_ = info.compressed_size;
        size_ = info.uncompressed_size;
        expected_ = static_cast<std::uint32_t>(info.crc);
        got_ = 0;
        crc_ = 0;
        zs_ = {};
        open_ = inflateInit2(&zs_, -MAX_WBITS) == Z_OK;
        return open_;
    }
    // Up to `room` bytes of the entry into `into`: how many, 0 at its end,
    // -1 when it is damaged.
    long long read(char* into, size_t room)
    {
        if (!open_)
            return -1;
        room = static_cast<size_t>(std::min<std::uint64_t>(room, size_ - got_));
        zs_.next_out = reinterpret_cast<Bytef*>(into);
        zs_.avail_out = static_cast<uInt>(room);
        while (zs_.avail_out > 0) {
            if (zs_.avail_in == 0 && left_ > 0) {
                const ssize_t n = ::pread(archive_, in_, std::min<std::uint64_t>(sizeof in_, left_), static_cast<off_t>(at_));
                if (n <= 0)
                    return -1;
                at_ += static_cast<std::uint64_t>(n);
                left_ -= static_cast<std::uint64_t>(n);
                zs_.next_in = in_;
                zs_.avail_in = static_cast<uInt>(n);
            }
            const int rc = ::inflate(&zs_, Z_NO_FLUSH);
            if (rc == Z_STREAM_END)
                break;
            if (rc != Z_OK && !(rc == Z_BUF_ERROR && (zs_.avail_in > 0 || left_ > 0)))
                return -1;
        }
        const size_t got = room - zs_.avail_out;
        crc_ = zipCrc(crc_, reinterpret_cast<const unsigned char*>(into), got);
        got_ += got;
        return static_cast<long long>(got);
    }
    // Whether the entry was read whole and is intact.
    bool intact() const { return open_ && got_ == size_ && crc_ == expected_; }

private:
    void end()
    {
        if (open_)
            ::inflateEnd(&zs_);
        open_ = false;
    }
    z_stream zs_{};
    bool open_ = false;
    int archive_ = -1;
    std::uint64_t at_ = 0, left_ = 0, size_ = 0, got_ = 0;
    std::uint32_t crc_ = 0, expected_ = 0;
    unsigned char in_[65536];
};

class ImportFloor {
public:
    // The files the program's import made in `league` (every file there
    // but the packet's members), to be made again in `floorFolder` from the
    // packet `zip`. Made before any timed part: the values each made file
    // holds, in the order printed.
    ImportFloor(const std::filesystem::path& zip, const std::filesystem::path& league,
                const std::filesystem::path& floorFolder)
        : zip_(zip.string()), memberFolder_(floorFolder.string() + "/")
    {
        namespace fs = std::filesystem;
        unzFile zf = unzOpen64(zip_.c_str());
        char name[512];
        for (int rc = zf ? unzGoToFirstFile(zf) : UNZ_END_OF_LIST_OF_FILE; rc == UNZ_OK; rc = unzGoToNextFile(zf)) {
            unzGetCurrentFileInfo64(zf, nullptr, name, sizeof name, nullptr, 0, nullptr, 0);
            members_.insert(name);
            // the time the program gave the member
            struct stat st{};
            if (::stat((league / name).c_str(), &st) == 0)
                memberTimes_[name] = {st.st_mtim, st.st_mtim};
        }
        if (zf)
            unzClose(zf);
        for (const auto& entry : fs::recursive_directory_iterator(league))
            if (entry.is_regular_file() && !members_.count(fs::relative(entry.path(), league).string())) {
                std::string bytes;
                benchfloor::readFile(entry.path().c_str(), bytes);
                made_.emplace_back(entry.path(), std::move(bytes));
            }
        // each distinct file's values, printed into a buffer of its own
        for (const auto& [path, bytes] : made_) {
            const auto at = std::find(contents_.begin(), contents_.end(), bytes);
            contentOf_.push_back(static_cast<size_t>(at - contents_.begin()));
            if (at == contents_.end())
                contents_.push_back(bytes);
        }
        values_.reserve(contents_.size()); // groups_ points into it
        for (size_t i = 0; i < contents_.size(); ++i) {
            values_.push_back(benchfloor::printedLines(contents_[i]));
            benchfloor::Room whole; // for the check alone
            printsSame_ = benchfloor::printLines(values_[i], whole) == contents_[i] && printsSame_;
            groups_.push_back({&values_[i], {}});
        }
        // the floor's files: the made ones at their places in its folder
        for (size_t i = 0; i < made_.size(); ++i) {
            const fs::path mine = floorFolder / fs::relative(made_[i].first, league);
            fs::create_directories(mine.parent_path());
            floorFiles_.push_back(mine.string());
            groups_[contentOf_[i]].paths.push_back(mine.string());
        }
        fs::create_directories(floorFolder);
    }

    // Whether the floor prints the program's bytes (checked once made).
    bool printsSame() const { return printsSame_; }
    const std::set<std::string>& members() const { return members_; }
    // The program's made files and the floor's, in the same order.
    const std::vector<std::pair<std::filesystem::path, std::string>>& made() const { return made_; }
    const std::string& floorFile(size_t i) const { return floorFiles_[i]; }

    // The floor's import; false when a file was not written.
    bool run()
    {
        bool written = true;
        unzFile zf = unzOpen64(zip_.c_str());
        if (!zf)
            return false;
        const int archive = ::open(zip_.c_str(), O_RDONLY | O_CLOEXEC);
        // the tables the cluster is parsed into: the ones not in effect
        benchfloor::KeptTables& staged = tables_[1 - live_];
        benchfloor::Replacement files; // every member and made file, put into effect together
        char name[512];
        for (int rc = unzGoToFirstFile(zf); rc == UNZ_OK; rc = unzGoToNextFile(zf)) {
            unz_file_info64 info{};
            unzGetCurrentFileInfo64(zf, &info, name, sizeof name, nullptr, 0, nullptr, 0);
            if (!inflate_.open(zf, archive, info)) {
                written = false;
                continue;
            }
            if (std::string_view(name) == "cluster.orf") {
                // inflated a piece at a time, each piece's lines parsed
                const long long lines = benchfloor::parseInPieces(
                    [this](char* into, size_t room) -> long long { return inflate_.read(into, room); }, staged);
                clusterLines_ = lines > 0 && inflate_.intact() ? static_cast<size_t>(lines) : 0;
                continue;
            }
            const size_t size = info.uncompressed_size;
            char* const bytes = member_.at(size);
            written = inflate_.read(bytes, size) == static_cast<long long>(size) && inflate_.intact() && written;
            const int file = files.open(memberFolder_ + name);
            files.append(file, std::string_view(bytes, size), true);
            const auto time = memberTimes_.find(name);
            written = time != memberTimes_.end() && written;
            if (time != memberTimes_.end())
                files.times(file, time->second.data());
            files.whole(file, true);
        }
        if (archive >= 0)
            ::close(archive);
        unzClose(zf);
        benchfloor::printInto(files, groups_, room_, true);
        if (!written || clusterLines_ == 0 || !files.commit(true))
            return false;
        live_ = 1 - live_; // the staged tables swapped in
        return true;
    }

private:
    std::string zip_, memberFolder_;
    std::set<std::string> members_;
    std::map<std::string, std::array<timespec, 2>> memberTimes_; // each member's time, as the program gave it
    std::vector<std::pair<std::filesystem::path, std::string>> made_; // path in the league folder, bytes
    std::vector<std::string> contents_;
    std::vector<size_t> contentOf_;
    std::vector<benchfloor::PrintedFile> values_;
    std::vector<benchfloor::PrintedGroup> groups_; // each distinct file's values and the floor's files of them
    std::vector<std::string> floorFiles_;
    benchfloor::Room room_; // the pieces printed
    bool printsSame_ = true;
    benchfloor::Room member_;
    benchfloor::KeptTables tables_[2]; // the cluster's values: the ones in effect and the staged ones
    int live_ = 0;                     // which of them are in effect
    size_t clusterLines_ = 0;
    EntryInflate inflate_;
};

} // namespace bench
