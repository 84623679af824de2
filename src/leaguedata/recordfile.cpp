// The record files' reader and writer.
#include "leaguedata/recordfile.h"

#include <fstream>
#include <iterator>

#include "platform/strings.h"

namespace {

constexpr size_t slotOf(int rank, int category)
{
    return static_cast<size_t>((category - 1) * kRecordRanks + (rank - 1));
}

bool inBounds(int rank, int category)
{
    return rank >= 1 && rank <= kRecordRanks && category >= 1 && category <= kRecordCategories;
}

std::string withoutBrackets(std::string_view line)
{
    std::string out;
    out.reserve(line.size());
    for (char c : line)
        if (c != '[' && c != ']')
            out += c;
    return out;
}

} // namespace

const std::string& RecordTable::entry(int rank, int category) const
{
    static const std::string kNone;
    return inBounds(rank, category) ? lines_[slotOf(rank, category)] : kNone;
}

void RecordTable::set(int rank, int category, std::string line)
{
    if (inBounds(rank, category))
        lines_[slotOf(rank, category)] = std::move(line);
}

void RecordTable::clear()
{
    for (std::string& line : lines_)
        line.clear();
}

void RecordTables::clear()
{
    individual.clear();
    team.clear();
}

std::vector<std::string> recordLineFields(std::string_view line)
{
    return splitText(withoutBrackets(line), ',');
}

std::string recordLineField(std::string_view line, int n)
{
    const std::vector<std::string> fields = recordLineFields(line);
    return n >= 1 && static_cast<size_t>(n) <= fields.size() ? fields[static_cast<size_t>(n - 1)] : std::string();
}

bool isEmptyRecordSlot(std::string_view line) { return recordLineField(line, 2).empty(); }

int parseRecordFile(std::string_view bytes, RecordTables& tables)
{
    tables.clear();
    int taken = 0;
    size_t at = 0;
    while (taken < kRecordFileLines && at < bytes.size()) {
        size_t end = bytes.find('\n', at);
        const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        RecordTable& half = taken < kRecordHalfLines ? tables.individual : tables.team;
        const int n = taken % kRecordHalfLines;
        half.set(n % kRecordRanks + 1, n / kRecordRanks + 1, std::string(line));
        ++taken;
        at = next;
    }
    return taken;
}

int readRecordFile(const std::filesystem::path& file, RecordTables& tables)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        tables.clear();
        return 0;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parseRecordFile(bytes, tables);
}

std::string recordFileText(const RecordTables& tables)
{
    std::string out;
    for (const RecordTable* half : {&tables.individual, &tables.team})
        for (int category = 1; category <= kRecordCategories; ++category)
            for (int rank = 1; rank <= kRecordRanks; ++rank)
                out += half->entry(rank, category) + "\r\n";
    return out;
}
