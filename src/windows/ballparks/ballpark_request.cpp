// The park change request of the ballpark operations window FORM41: the
// request file's state at every load, the policy text and the rights label,
// and the filing behind the "File Park Request" button.
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engines/parks/parkrequest.h"
#include "frame/globals.h"
#include "kit/events.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamaccess.h"
#include "leaguedata/teamfilename.h"
#include "platform/atomic_write.h"
#include "platform/strings.h"
#include "server/sendqueue.h"
#include "windows/ballparks/ballpark_operations.h"
#include "windows/ballparks/ballpark_shared.h"

namespace ballparks {

namespace ballpark_request_cpp {
namespace {

std::string form() { return kBallparks.name(); }

// The request file in the league folder: "<team8>.prk"; empty when the
// league folder cannot be named.
std::filesystem::path requestFile()
{
    try {
        return leagueFolderFile(team8(gLeague.gMyTeamName) + ".prk");
    } catch (...) {
        return {};
    }
}

void removeRequest(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!file.empty())
        std::filesystem::remove(file, ec);
}

} // namespace
} // namespace ballpark_request_cpp

void requestState()
{
    using namespace ballpark_request_cpp;
    const std::filesystem::path file = requestFile();
    if (parkRequestStale(gLeague.gParkSeasons, gLeague.gParkChangeRights))
        removeRequest(file);
    std::string line;
    std::ifstream in(file, std::ios::binary);
    if (!file.empty() && in && std::getline(in, line)) {
        kBallparks.setText(C::Pending, parkPendingLabel(trimCrLf(line)));
        return;
    }
    kBallparks.setText(C::Pending, "");
}

void requestPolicy()
{
    kBallparks.setText(C::Policy,
                       parkRequestPolicy(gLeague.gParkSeasons, gLeague.gParkChangeRights, gLeague.gCustomLeague));
    kBallparks.setText(C::Rights, parkRightsLabel(gLeague.gParkChangeRights));
}

void fileRequestEvents(int cmsg)
{
    using namespace ballpark_request_cpp;
    if (cmsg != kit::EvClick && cmsg != kit::EvPosted)
        return;
    if (!parkRequestEligible(gLeague.gParkSeasons, gLeague.gParkChangeRights)) {
        kit::msgBox(form(), kParkNotQualifiedTitle, kParkNotQualifiedText, "OK");
        return;
    }
    if (gParkPickRow < 0 || gParkPickRow >= kBallparks.call(kit::lvRowCount, C::ParkList)) {
        kit::msgBox(form(), kParkRequestTitle, kParkNoPickText, "OK");
        return;
    }
    const std::vector<std::string> row = kBallparks.call(kit::lvRow, C::ParkList, gParkPickRow);
    const ParkRequestFees fees = parkRequestFees(gLeague.gLeagueStructure.value(8, 0));
    if (kit::msgBox(form(), kParkVerifyTitle, parkRequestQuestion(fees, row), "Yes|No") != "Yes")
        return;
    const std::filesystem::path file = requestFile();
    // the new request replaces the old one in one step: a write that fails
    // leaves the request on file as it was, shown as pending, and sends nothing
    if (file.empty() || !atomicWrite(file, parkRequestFileText(row))) {
        kit::msgBox(form(), kParkRequestTitle,
                    "{!}Your park request could not be written to the league folder. Nothing was sent.", "OK");
        requestState();
        return;
    }
    kBallparks.setText(C::Pending, parkPendingLabel(parkRequestLine(row)));
    ftpSendQueue("add", "P");
    setPendingSend(true, gLeagueAlias);
    kit::msgBox(form(), kParkRequestTitle, kParkSentText, "OK");
}

} // namespace ballparks
