// The skin choice and the settings access of the display helpers.
#include "frame/skins.h"

int gClassicSkin = 0;
std::array<int, 6> gListColors = {711, 740, 741, 15, 743, 742};
std::string gListStyle;

namespace {
UiSettingsAccess gUiSettings = nullptr;
}

bool classicSkinForYears(const std::vector<int>& seasonYears)
{
    if (seasonYears.empty())
        return false;
    long sum = 0;
    for (int y : seasonYears)
        sum += y;
    long mean = sum / static_cast<long>(seasonYears.size()); // toward zero, as integer division does
    return mean <= kClassicSkinLastYear;
}

void applySkin(bool classic)
{
    gClassicSkin = classic ? -1 : 0;
    gListColors = classic ? std::array<int, 6>{700, 701, 702, 15, 743, 703}
                          : std::array<int, 6>{711, 740, 741, 15, 743, 742};
}

void setUiSettings(UiSettingsAccess access)
{
    gUiSettings = access;
}

std::string uiSettingRead(const std::string& key, const std::string& scope)
{
    return gUiSettings ? gUiSettings(key, "", scope, 0) : std::string();
}

void uiSettingWrite(const std::string& key, const std::string& value, const std::string& scope)
{
    if (gUiSettings && !value.empty())
        gUiSettings(key, value, scope, 0);
}
