#include "engines/rules/tradedesk.h"

TradeDesk gTradeDesk;
std::string gReportJump;

void TradeDesk::clear()
{
    for (StrArray<1>* a : {&gTradeOfferPlayersA, &gTradeOfferPlayersB, &gTradeOfferPicksA, &gTradeOfferPicksB})
        a->reset();
    for (StrArray<2>* a : {&gTradePlayersA, &gTradePlayersB, &gTradePicksA, &gTradePicksB, &gTradeIneligible})
        a->reset();
    gSelPlayerId = 0;
    gTradePartnerChoice = 0;
    gTradeDraft = -1;
    gTradeDraftState = 0;
    gTradeValue = 0;
    workingOffer.clear();
}
