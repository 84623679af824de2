#pragma once
// The skin: classic (browns and golds, for old-time rosters) or modern, and
// the owner-drawn list colours that go with it. Every painter reads these
// when it draws, so a window opened after a league switch shows the new skin.
#include <array>
#include <string>
#include <vector>

// -1 classic skin, 0 modern skin.
extern int gClassicSkin;
// Six kit colour numbers of the owner-drawn lists of the manager-controls and
// box-score windows: classic 700, 701, 702, 15, 743, 703; modern 711, 740,
// 741, 15, 743, 742.
extern std::array<int, 6> gListColors;
// The list style: "Double" fills the whole of each cell in the list painters,
// anything else insets each cell's ground by one pixel.
extern std::string gListStyle;

// The mean season year at or below which the classic skin is chosen.
inline constexpr int kClassicSkinLastYear = 1919;

// The skin for a roster's season years (batter slots 0-7 and pitcher slots
// 0-4, 13 values; a slot the database rejects counts -1): the sum divided by
// the count as integers, rounding toward zero; 1919 or less is classic.
bool classicSkinForYears(const std::vector<int>& seasonYears);
// Sets gClassicSkin and gListColors.
void applySkin(bool classic);

// The settings the frame's display helpers read and write (window places,
// list colours), as the settings store answers them: keys with brackets,
// value "" for a read, scope "G" or "L". Until start-up installs the
// settings store here, reads answer "" and writes are dropped.
using UiSettingsAccess = std::string (*)(const std::string& keys, const std::string& value,
                                         const std::string& scope, int init);
void setUiSettings(UiSettingsAccess access);
std::string uiSettingRead(const std::string& key, const std::string& scope = "G");
void uiSettingWrite(const std::string& key, const std::string& value, const std::string& scope = "G");
