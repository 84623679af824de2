#pragma once
// The team customization window FORM21 ("Team Customization"): the owner's
// team logo (chosen by dialog or dropped, previewed, confirmed, then kept in
// the league archive and stored on the league server, from where the logo
// sync spreads it), the request for a new team name (the ".nam" request file,
// queued for upload under code N) and the team suffix of the league's
// settings. Works on the loaded league (gLeagueAlias, gLeagueDir, gMyTeam).
#include <string>

void FORM21_Display(const std::string& parent);
void FORM21_Design();
void FORM21_Events(int& cid, int& cmsg, int& cval, int& cancel);
// The window's own events (control 0): 87 opening, 103 dropped files, 410 confirm and store.
void Form21_LogoUpload(int& cid, int& cmsg, int& cval, int& cancel);
void Form21_ImportLogo();
void Form21_NameRequest();
void Form21_SuffixChange();
void logoPromptBuild();

// ---- The logo ----------------------------------------------------------------------

// The prompt texts of the last prompt built in this run (kept across openings).
extern std::string gLogoPromptHeader;
extern std::string gLogoPrompt;

// Builds both texts for a style (the combo's text) and a team name.
void logoPromptTexts(const std::string& style, const std::string& teamName, std::string& header,
                     std::string& prompt);

// The logo file of the owner's team in the league archive (a program path
// text), "" when the team or its name does not allow one.
std::string form21LogoFile();
// The file a chosen logo is copied to until the owner confirms it.
std::string form21StagedLogoFile();

// Whether the last four characters of the path, lower-cased, are ".png".
bool logoPathHasPngExtension(const std::string& path);

// Takes a chosen logo file (a native path): checks it, copies it to the
// staged file and posts the confirm step to the window. Nothing happens
// when the team allows no logo.
void form21ChooseLogo(const std::string& chosenFile);
// The confirm step (the window's posted event 410): the staged logo shown and
// the owner asked; on "Yes" it replaces the team's logo and is stored on the
// league server, on any other answer the staged file is removed.
void form21ConfirmLogo();
// Whether the team allows a logo now: a team of the league with a name,
// and the logo controls enabled.
bool form21LogoAllowed();

// ---- The name request -----------------------------------------------------------------

// The requested name: every occurrence of the city prefix taken out of the
// typed name, leading blanks removed, and the prefix and one blank put in
// front when the prefix is longer than one character.
std::string nameRequestCompose(const std::string& typed, const std::string& cityPrefix);
// The request file of the owner's team (a program path text).
std::string nameRequestFile();
// The first line of the request file, "" when it is missing or unreadable.
std::string form21StoredRequest();
// The city prefix (field 3) and the fixed historical identity (field 4) of
// the owner's entry of gLgTeamCities.
std::string teamCityPrefix();
bool teamHasFixedIdentity();
