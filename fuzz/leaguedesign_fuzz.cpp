// Random bytes as a league design file (the designer's working copy or a
// template): the reader ends with the design read or refused, never a crash
// or an access outside the design's slots, whatever the lines hold. A design
// that reads writes out again; what the program writes reads back, and from
// then on writes the same bytes again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/customleague/leaguedesign.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<std::string> environments = {"AL:1927", "NL: 1965", "FL:1914"};
    const auto freshName = [] { return std::string("Custom_fuzz-01"); };
    const std::string text(fuzzsupport::bytesOf(data, size));
    LeagueDesign design;
    if (leagueDesignRead(text, design, freshName, environments) != 1)
        return 0;
    if (design.challengeAiLevel < 0 || design.challengeAiLevel > 3 || (design.challengeMode != 0 && design.challengeMode != 1))
        __builtin_trap();
    if (design.challengeTeamControl != 0 && slotOfField(design.challengeTeamControl).layout == 0)
        __builtin_trap(); // the owner's team is a slot field of the design
    (void)challengeTeamCaption(design);
    for (int layout = 1; layout <= 2; ++layout)
        for (SlotRef s : layoutSlots(layout)) {
            (void)slotColours(design, s);
            (void)slotCaption(slotText(design, s));
        }

    // written and read back: the second writing is the first one's bytes
    std::string written = leagueDesignText(design, freshName);
    for (int round = 0; round < 2; ++round) {
        LeagueDesign again;
        if (leagueDesignRead(written, again, freshName, environments) != 1)
            __builtin_trap();
        const std::string next = leagueDesignText(again, freshName);
        if (round == 1 && next != written)
            __builtin_trap();
        written = next;
    }
    return 0;
}
