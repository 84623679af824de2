// Random bytes as a single-season record file: the reader takes at most its
// 4000 lines, what it read writes out and reads back to the same tables, and
// every list the records window makes of them (each category, each list,
// both rules) holds at most twenty rows of its own width, whatever the lines
// hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/reports/recordcategories.h"
#include "fuzz_support.h"
#include "leaguedata/recordfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static RecordTables tables, again;
    const int taken = parseRecordFile(fuzzsupport::bytesOf(data, size), tables);
    if (taken < 0 || taken > kRecordFileLines)
        __builtin_trap();
    const std::string text = recordFileText(tables);
    if (parseRecordFile(text, again) != kRecordFileLines || recordFileText(again) != text)
        __builtin_trap(); // what the program writes, it reads back

    const struct {
        const RecordTable& table;
        RecordListKind kind;
        size_t cells;
    } lists[] = {{tables.individual, RecordListKind::LeagueIndividual, 5},
                 {tables.individual, RecordListKind::AllLeaguesIndividual, 6},
                 {tables.team, RecordListKind::Team, 6}};
    for (const auto& l : lists)
        for (int rules : {kRecordRulesIndividual, kRecordRulesTeamOnly})
            for (int category = 0; category <= kRecordCategories + 1; ++category) {
                const std::vector<std::vector<std::string>> rows = recordListRows(l.table, l.kind, category, rules);
                if (rows.size() > static_cast<size_t>(kRecordRanks) ||
                    ((category < 1 || category > kRecordCategories) && !rows.empty()))
                    __builtin_trap();
                for (const std::vector<std::string>& row : rows)
                    if (row.size() != l.cells)
                        __builtin_trap();
            }
    return 0;
}
