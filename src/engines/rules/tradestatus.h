#pragma once
// Answering, withdrawing and marking offers on the league server.
#include <string>

// Appends `code` to offer `index` of the trade scanner's snapshot (see
// tradeWithStatus) and writes the record back into its `trades8` row with
// `updated` = 1. The row is named by its id, the loaded league and the
// owner's side of it: the recipient (`toTeam`) for "{RE}", "{RF}" and "{AC}",
// the originator (`fromTeam`) for "{SE}" and "{WI}", either for any other
// code (which leaves the text as it is). True when exactly one row changed;
// then the trade scanner starts unless it runs. False when the offer has no
// originator or recipient, the owner holds no side of it, or the statement
// failed (after the retry rule, context "Writing Trade Offer").
bool tradeStatusWrite(int index, const std::string& code);
