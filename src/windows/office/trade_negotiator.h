#pragma once
// The trade negotiator FORM7 ("Trade Negotiator"): the owner composes a trade
// offer to one other team, or looks at an offer that exists (sent or
// received) and answers it. It is opened from the trade offers tab of the
// manager controls, which sets the desk's offer entry (gTradeDesk.gTradeDraft:
// -1 or an unused entry for a new offer, the offer's entry otherwise). A sent
// offer becomes one row of the server table `trades8`; answers rewrite the
// row's status through tradeStatusWrite.
#include <string>

// Whether the negotiator shows a new offer (0), an offer the owner's team sent
// (1) or one it received (2).
extern int gTradeDraftState;
// The values of the last assessment (our side, their side) and its balance text.
extern int gTradeValueGive;
extern int gTradeValueGet;
extern std::string gTradeProjection;

// Opens the window (parent "FORM4") on the desk's offer entry, its slots
// emptied first.
void FORM7_Display(const std::string& parent);
// The trade offers tab's open call: sets the offer entry (-1 for a new offer)
// and opens the window over `parent`.
void openTradeNegotiator(int offerIndex, const std::string& parent);

// The state of an offer entry for the owner's team: 0 when the text is not a
// whole record (fewer than three "~": an unused entry), 1 when the owner's
// team originated it, 2 otherwise.
int tradeDraftStateOf(const std::string& offerText, int myTeam, int numTeams);

// Which answer buttons work for a state and the status codes in the record.
struct TradeAnswerButtons {
    bool send = false;
    bool withdraw = false;
    bool accept = false;
    bool refuse = false;
    bool operator==(const TradeAnswerButtons&) const = default;
};
TradeAnswerButtons tradeAnswerButtons(int state, const std::string& record);

// Units as the owner types them: empty, or a whole number of at most six
// digits with nothing else around it.
bool tradeUnitsValid(const std::string& units);

// The note of a sent offer: empty while the window's own hint ("Here you
// can") is still in it, else the text with every single and double quote
// turned into a backquote.
std::string tradeNoteOf(const std::string& typed);

