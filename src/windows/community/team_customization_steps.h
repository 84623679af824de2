#pragma once
// The team customization window's steps, shared by its files
// (team_customization*.cpp); no other module includes this header.
#include <string>
// The window's steps, called from its events.
void importTeamLogo();    // "Import": the file-open dialog
void fileNameRequest();   // "Apply": files the name request
void teamSuffixChange();  // a suffix chosen: kept in the league's settings
void logoPromptBuild();   // a style chosen: the prompt built and shown

// ---- The logo ----------------------------------------------------------------------

// Builds both texts for a style (the combo's text) and a team name.
void logoPromptTexts(const std::string& style, const std::string& teamName, std::string& header,
                     std::string& prompt);

// The logo file of the owner's team in the league archive (a program path
// text), "" when the team or its name does not allow one.
std::string customLogoFile();
// The file a chosen logo is copied to until the owner confirms it.
std::string stagedLogoFile();

// Whether the last four characters of the path, lower-cased, are ".png".
bool logoPathHasPngExtension(const std::string& path);

// Takes a chosen logo file (a native path): checks it, copies it to the
// staged file and posts the confirm step to the window. Nothing happens
// when the team allows no logo.
void chooseTeamLogo(const std::string& chosenFile);
// The confirm step (the window's posted event 410): the staged logo shown and
// the owner asked; on "Yes" it replaces the team's logo and is stored on the
// league server, on any other answer the staged file is removed.
void confirmTeamLogo();
// Whether the team allows a logo now: a team of the league with a name,
// and the logo controls enabled.
bool teamLogoAllowed();

// ---- The name request -----------------------------------------------------------------

// The requested name: every occurrence of the city prefix taken out of the
// typed name, leading blanks removed, and the prefix and one blank put in
// front when the prefix is longer than one character.
std::string nameRequestCompose(const std::string& typed, const std::string& cityPrefix);
// The request file of the owner's team (a program path text).
std::string nameRequestFile();
// The first line of the request file, "" when it is missing or unreadable.
std::string storedNameRequest();
// The city prefix (field 3) and the fixed historical identity (field 4) of
// the owner's entry of gLgTeamCities.
std::string teamCityPrefix();
bool teamHasFixedIdentity();
