#pragma once
// The team customization window FORM21 ("Team Customization"): the owner's
// team logo (chosen by dialog or dropped, previewed, confirmed, then kept in
// the league archive and stored on the league server, from where the logo
// sync spreads it), the request for a new team name (the ".nam" request file,
// queued for upload under code N) and the team suffix of the league's
// settings. Works on the loaded league (gLeagueAlias, gLeagueDir, gMyTeam).
#include <string>

void FORM21_Display(const std::string& parent);

// The prompt texts of the last prompt built in this run (kept across openings).
extern std::string gLogoPromptHeader;
extern std::string gLogoPrompt;
