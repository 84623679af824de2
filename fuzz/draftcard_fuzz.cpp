// Random bytes as a draft card and as the league's draft results. A card that
// reads writes out again and, once settled, reads back to the same bytes; a card that does
// not read, and results that hold no card of the owner's, leave the card
// arrays as they were.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/leaguearrays.h"
#include "platform/runtime_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const LeagueData pristine;
    static LeagueData d;
    d = pristine;
    const std::string_view bytes = fuzzsupport::bytesOf(data, size);
    const std::string before = draftCardBytes(d);

    bool read = true;
    try {
        parseDraftCard(bytes, d);
    } catch (const RunTimeError&) {
        read = false;
    }
    if (!read) {
        if (draftCardBytes(d) != before)
            __builtin_trap(); // a failed read changed the card
    } else {
        // a field read back loses its leading blanks, and the tabs and line
        // feeds in it; a quoted field keeps them all, so a text that began
        // with a line feed and blanks loses the line feed at its first read
        // back and the blanks at the next: the card settles within two more
        // reads, and from then on it reads back to the same bytes
        static LeagueData again;
        std::string card = draftCardBytes(d);
        for (int round = 0; round < 3; ++round) {
            again = pristine;
            try {
                parseDraftCard(card, again);
            } catch (const RunTimeError&) {
                __builtin_trap(); // the card written does not read back
            }
            const std::string next = draftCardBytes(again);
            if (round == 2 && next != card)
                __builtin_trap();
            card = next;
        }
    }

    d = pristine;
    d.gNumTeams = 4;
    d.gMyTeam = 3;
    if (!takeOwnerDraftCard(bytes, d) && draftCardBytes(d) != before)
        __builtin_trap(); // no card of the owner's, yet the arrays changed
    return 0;
}
