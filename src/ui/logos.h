#pragma once
// Team logos and badges: the owner's logo in the league archive, the
// historical logos of the program folder's "log\" tree chosen by season,
// league and city, an accent colour for each logo's badge background, and the
// badge itself (the fitted logo, or the team's initials when there is none).
// Also the skin choice from the age of the owner's roster and the photo tiles
// of list-view image lists, which read the player databases.
#include <cstdint>
#include <string>

#include "kit/draw.h"

extern kit::Colour gLogoAccent; // the result of the last accent lookup

// What the logo lookups read of a player-season record in the player
// databases: stats 1 (league), 2 (season) and 3 (city), text fields 8 (logo
// suffix) and 25 (team code); found when the season is above 0.
struct PlayerLogoFacts {
    bool found = false;
    int league = -1, season = 0, city = 0;
    std::string suffix, teamCode;
};
PlayerLogoFacts playerLogoFacts(int32_t id);

// The code of historical league 0 to 13 ("AL", "NL", ... "ANL"), "" outside.
std::string historicalLeagueCode(int league);
// The archive logo's file name of a team name: trimmed, blanks to "-", the
// characters ` ' ^ % $ # @ ! * < > + = _ removed, ".png" appended.
std::string logoFileNameOf(const std::string& teamName);

// Full path of the team's logo (1 to gNumTeams), or "".
std::string teamLogoFile(int team);
// Full path of a historical logo, or ""; leagueLogo (when given) is -1 when
// the answer is the league's own logo, else 0.
std::string historicalLogoFile(int32_t id, const std::string& key, int* leagueLogo = nullptr);
// The logo's accent colour (RGB(35,48,58) when the table has none); also in gLogoAccent.
kit::Colour logoAccentColor(const std::string& logoPath);
// Draws the team's badge on the canvas.
void drawLogoBadge(const std::string& form, int canvas, const std::string& logoPath, const std::string& teamName);

// Sets the skin from the season years of the owner's batter slots 0-7 and
// pitcher slots 0-4 (a slot the database rejects counts -1).
void chooseSkin();

// Adds the player's photo tile to an image list (the second value is not used).
void addPlayerPhotoTile(int32_t playerNo, int ignored, int imageList, const std::string& iconFile);
