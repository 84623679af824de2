// The player workbench's hand-over (see workbench_state.h).
#include "leaguedata/workbench_state.h"

#include "platform/strings.h"
#include "platform/textvalue.h"

std::string gWorkbenchPlayer;
std::string gWorkbenchGroup;
int32_t gWorkbenchPool = 0;
int32_t gWorkbenchPoolFromKey = 0;
std::string gWorkbenchCaller;
int32_t gWorkbenchGroupCount = -1;
int32_t gSimDayNumber = 0;
int32_t gCompareMode = 0;
int32_t gNormCachePlayer = 0;
int32_t gWorkbenchSimId = 0;
int32_t gDrillPitchSplit = 0, gDrillBatSplit = 0;
int32_t gDrillMinIP = 0, gDrillMinPA = 0;
int32_t gProfileScope = 0;

std::string workbenchKeyField(const std::string& key, int n) { return numberedField(key, n, ','); }

int workbenchKeyNumber(const std::string& key, int n) { return textToInt(trimBlanks(workbenchKeyField(key, n))); }
