#include "leaguedata/playerdb.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "frame/errortrap.h"
#include "frame/globals.h"
#include "frame/session.h"
#include "frame/message.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

using namespace playerdb;

namespace {

int32_t readValue(const RecordFile& f, int64_t rec, int32_t& out)
{
    unsigned char b[4];
    int err = f.readRecord(rec, kValueRecLen, b);
    if (err == 0)
        out = getI32(b);
    return err;
}

// "0000" formatting of the program: at least four digits, a minus sign before
// them for a negative value.
std::string fourDigits(long v)
{
    char buf[24];
    if (v < 0)
        std::snprintf(buf, sizeof buf, "-%04ld", -v);
    else
        std::snprintf(buf, sizeof buf, "%04ld", v);
    return buf;
}

int32_t simGet(const RecordFile& f, int64_t rec, int which)
{
    int32_t v = 0;
    int err = readValue(f, rec, v);
    if (err != 0) {
        showMessage("Err=" + numText(err) + " reading sim(" + std::to_string(which) + ") database.", 0);
        return 0;
    }
    return v;
}

} // namespace

std::string db1Get(int32_t id, int field)
{
    // one text, read into the caller's place: a scan of every record for a
    // name makes no copy of it
    std::string text;
    if (id < 1 || id > kMaxDbId || field < 1 || field > 32)
        return text;
    // only the field is read: a scan of every record for a name then reads
    // a few bytes a record, not the whole file
    const TextField& f = kDb1Fields[field];
    if (const int err = gDb1File.readRecordText(id, kDb1RecLen, f.offset, f.width, text); err != 0) {
        reportTrappedError(err, "db1Get");
        text.clear();
    }
    return text;
}

// the statistics of successive player-seasons lie kDb2Stats values apart
PlayerScan::PlayerScan(bool askAhead) : db2_(gDb2File, static_cast<size_t>(kDb2Stats) * kValueRecLen, askAhead) {}

bool db1FieldReadFailed(int err, std::string_view text)
{
    reportTrappedError(err, "db1Get");
    return text.empty();
}

namespace {

// Statistic `stat` of player-season `id`; -1 for an id out of range or a
// failed read, which `routine` reports as its own.
int32_t db2Read(int32_t id, int32_t stat, const char* routine)
{
    if (id < 1 || id > kMaxDbId)
        return -1;
    int32_t v = 0;
    if (readValue(gDb2File, db2Record(id, stat), v) != 0) {
        showMessage(std::string("Error in ") + routine + "(). Record = " + numText(id), 0);
        return -1;
    }
    return v;
}

} // namespace

// -1 stays -1 in the low half
int db2Get(int32_t id, int32_t stat) { return low16(db2Read(id, stat, "db2Get")); }

int32_t db2Value(int32_t id, int32_t stat) { return db2Read(id, stat, "db2Value"); }

int32_t db3Get(int32_t year, int32_t league, int32_t stat)
{
    int32_t v = 0;
    int err = retryWhileLocked([&] { return readValue(gDb3File, db3Record(year, league, stat), v); });
    return err == 0 ? v : -1;
}

namespace {

// The two 32-bit values of a career record; false after a failed read (its box shown).
bool careerRead(int32_t simId, int32_t stat, int32_t& first, int32_t& second)
{
    unsigned char rec[kCareerRecLen];
    const std::string path = dataFilePath("dat\\career.db");
    // career.db is opened without sharing; a caller that finds it held by
    // another tries again, open and read together, a bounded number of times.
    int err = retryWhileLocked([&]() -> int {
        RecordFile f;
        int e = f.open(path, RecordFile::Access::ReadOnce, true);
        if (e == kErrFileNotFound || e == kErrPathNotFound)
            return kErrBadFileNumber; // the open is not reported by itself: the read fails
        if (e != 0)
            return e;
        return f.readRecord(careerRecord(simId, stat), kCareerRecLen, rec);
    });
    if (err != 0) {
        char id6[16];
        std::snprintf(id6, sizeof id6, "%06d", static_cast<int>(simId));
        showBox(kBoxOverLauncher, "Error",
                    "Err=" + numText(err) + " Can't Read Record=" + id6 + ", Stat=" + numText(stat) + " in career.db",
                    "OK");
        return false;
    }
    first = getI32(rec);
    second = getI32(rec + 4);
    return true;
}

} // namespace

bool careerReadAll(int32_t simId, std::vector<CareerPair>& out)
{
    out.clear();
    if (simId < 1 || simId > kMaxSimId)
        return false;
    // the player's statistics 1 to kDb2Stats are kDb2Stats records in a row
    std::vector<unsigned char> block(static_cast<size_t>(kDb2Stats) * kCareerRecLen);
    const std::string path = dataFilePath("dat\\career.db");
    const int err = retryWhileLocked([&]() -> int {
        RecordFile f;
        if (const int e = f.open(path, RecordFile::Access::ReadOnce, true); e != 0)
            return e;
        return f.readAt((careerRecord(simId, 1) - 1) * kCareerRecLen, block.data(), block.size());
    });
    if (err != 0)
        return false;
    out.resize(static_cast<size_t>(kDb2Stats) + 1);
    for (int stat = 1; stat <= kDb2Stats; ++stat) {
        const unsigned char* rec = block.data() + static_cast<size_t>(stat - 1) * kCareerRecLen;
        out[static_cast<size_t>(stat)] = {getI32(rec), getI32(rec + 4)};
    }
    return true;
}

int32_t careerValue(int32_t simId, int32_t stat, int valueNo)
{
    if (simId < 1 || simId > kMaxSimId)
        return 0;
    int32_t first = 0, second = 0;
    if (!careerRead(simId, stat, first, second))
        return -1;
    return valueNo == 1 ? first : valueNo == 2 ? second : -1;
}

// 0 and -1 stay themselves in the low half
int careerGet(int32_t simId, int32_t stat, int valueNo) { return low16(careerValue(simId, stat, valueNo)); }

std::string rankingsGet(int32_t simId, int poolCode, int kind)
{
    const int pair = rankingPair(poolCode, kind);
    if (pair == 0)
        return "";
    // rankings.db is opened without sharing: held by another reader, open
    // and read are tried again together
    char rec[kRankingsRecLen];
    const std::string path = dataFilePath("dat\\rankings.db");
    const int err = retryWhileLocked([&]() -> int {
        RecordFile f;
        if (const int e = f.open(path, RecordFile::Access::ReadOnce, true); e != 0)
            return e;
        return f.readRecord(simId, kRankingsRecLen, rec);
    });
    if (err != 0)
        return "";
    return trimTrailingBlanks(std::string_view(rec + rankLabelOffset(pair), kRankLabelLen)) + " / " +
           std::string(rec + rankValueOffset(pair), kRankValueLen);
}

int32_t sim1Get(int32_t simId, int32_t stat) { return simGet(gSim1File, sim1Record(simId, stat), 1); }
int32_t sim2Get(int32_t simId, int32_t stat) { return simGet(gSim2File, sim2Record(simId, stat), 2); }
int32_t sim3Get(int32_t simId, int32_t stat) { return simGet(gSim3File, sim3Record(simId, stat), 3); }

std::string getRecStr(int32_t simId, const std::string& request)
{
    if (request != "FR" && request != "FY" && request != "AR")
        return "";
    char text[kIdStructTextLen];
    // opened without sharing: held by another reader, open and read are tried again together
    const std::string path = dataFilePath("dat\\id_structure.db");
    int err = retryWhileLocked([&]() -> int {
        RecordFile f;
        if (const int e = f.open(path, RecordFile::Access::ReadOnce, true); e != 0)
            return e;
        return f.readAt(recordOffset(simId, kIdStructRecLen), text, kIdStructTextLen);
    });
    if (simId < 1 && err == 0)
        err = kErrInputPastEnd;
    if (err != 0) {
        showBox("", "", "Error " + numText(err) + " opening " + dataFolderHere() + "dat\\id_structure.db in getRecStr().",
                    "OK");
        return "";
    }
    std::string_view all(text, kIdStructTextLen);
    if (request == "AR")
        return std::string(all);
    std::string first(all.substr(0, all.find('|')));
    if (request == "FR")
        return first;
    return fourDigits(db2Get(static_cast<int32_t>(valText(first)), kStatSeason));
}

int db1Put(int32_t id, int field, const std::string& text)
{
    if (id < 1 || id > kMaxDbId)
        return -1;
    if (field < 1 || field > 16)
        return 0;
    RecordFile f;
    if (f.open(dataFilePath("dat\\db1_struct.db"), RecordFile::Access::ReadWrite, true) != 0)
        return 0;
    char rec[kDb1RecLen];
    if (f.readRecord(id, kDb1RecLen, rec) != 0)
        return 0;
    const TextField& tf = kDb1Fields[field];
    std::string v = text.substr(0, static_cast<size_t>(tf.width));
    v.resize(static_cast<size_t>(tf.width), ' ');
    std::copy(v.begin(), v.end(), rec + tf.offset);
    return f.writeAt(recordOffset(id, kDb1RecLen), rec, kDb1RecLen) == 0 ? 1 : 0;
}

int db2Put(int32_t id, int32_t stat, int32_t value)
{
    if (id < 1 || id > kMaxDbId)
        return 0;
    const int64_t rec = db2Record(id, stat);
    if (rec < 1)
        return 0;
    const uint32_t u = static_cast<uint32_t>(value);
    const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    return gDb2File.writeAt(recordOffset(rec, kValueRecLen), b, 4) == 0 ? 1 : 0;
}

namespace {

// The lines of a text file opened without sharing: a line ends at LF (a CR
// before it belongs to the ending); a last line without ending still counts,
// an ending at the very end adds no empty line.
bool readTextLines(const std::filesystem::path& p, std::vector<std::string>& lines)
{
    RecordFile f;
    if (f.open(p.string(), RecordFile::Access::ReadOnce, true) != 0)
        return false;
    const int64_t n = f.size();
    if (n < 0)
        return false;
    std::string bytes(static_cast<size_t>(n), '\0');
    if (n > 0 && f.readAt(0, bytes.data(), bytes.size()) != 0)
        return false;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos)
            end = bytes.size();
        size_t stop = end;
        if (stop > pos && bytes[stop - 1] == '\r')
            --stop;
        lines.emplace_back(bytes, pos, stop - pos);
        pos = next;
    }
    return true;
}

} // namespace

int filesIdentical(const std::string& a, const std::string& b)
{
    const std::filesystem::path pa = nativePath(a);
    const std::filesystem::path pb = nativePath(b);
    std::vector<std::string> la, lb;
    int result;
    if (!readTextLines(pa, la) || !readTextLines(pb, lb))
        result = -1;
    else
        result = la == lb ? 1 : 0;
    std::error_code ec;
    std::filesystem::remove(pa, ec);
    std::filesystem::remove(pb, ec);
    return result;
}

std::vector<int> idStructureIds(const std::string& text)
{
    std::vector<int> ids;
    for (const std::string& field : splitText(text.substr(0, playerdb::kIdStructTextLen), ',')) {
        const double v = roundHalfEven(valText(field));
        if (v > 0 && v < 2147483647.0)
            ids.push_back(static_cast<int>(v));
    }
    return ids;
}

std::string readIdStructureText(int number, int& err)
{
    err = 0;
    if (number < 1) {
        err = kErrInputPastEnd;
        return "";
    }
    RecordFile f;
    err = f.open(dataFilePath("dat\\id_structure.db"), RecordFile::Access::ReadOnce);
    char text[playerdb::kIdStructTextLen];
    if (err == 0)
        err = f.readAt(playerdb::recordOffset(number, playerdb::kIdStructRecLen), text, sizeof text);
    f.close();
    return err == 0 ? std::string(text, sizeof text) : std::string();
}
