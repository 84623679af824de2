#include "engines/rules/waivercheck.h"

#include <set>

#include "frame/errortrap.h"
#include "frame/tables.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

} // namespace

WaiverCheckResult waiverCheckOf(const LeagueData& d)
{
    WaiverCheckResult r;
    std::string lines;
    std::string claim;
    try {
        std::set<int> pools;
        for (long i = d.gWaiverSelection.lbound(); i <= d.gWaiverSelection.ubound(); ++i) {
            claim = d.gWaiverSelection.get(i);
            if (claim.empty())
                continue;
            const int pool = textToInt(fieldOfText(claim, 3, ','));
            if (pool >= 1 && pool <= 12)
                pools.insert(pool);
        }
        claim.clear();
        for (int pool : pools)
            if (d.gWaiverMaxByPool.get(pool) < 1)
                lines += "You have not specified maximum acquisitions for " + gPoolCode.value(pool) + ".\r\n";
    } catch (...) {
        r.box = "Err = " + std::to_string(currentErrorNumber()) + "\r\n" + claim;
        r.text = lines + "|FAIL";
        return r;
    }
    r.text = lines.empty() ? "|PASS" : lines + "|FAIL";
    return r;
}

WaiverCheckResult waiverDiagnostic(int unused)
{
    (void)unused;
    WaiverCheckResult r = waiverCheckOf(gLeague);
    if (!r.box.empty())
        showTrappedText(r.box, 0);
    return r;
}
