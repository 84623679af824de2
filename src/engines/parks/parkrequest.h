#pragma once
// The park change request: who may ask the league for another historical
// park, the texts that explain the rule on the marketplace tab, the fee
// figures of the confirmation and the one line of the request file
// ("<team8>.prk" in the league folder, queued for upload as P).
#include <string>
#include <vector>

// A franchise may file a request when it holds the park change right (above
// 0) and has completed at least five seasons in its current park.
bool parkRequestEligible(int parkSeasons, int parkRights);
// A request file left from before is removed at the window's load when the
// franchise has no right and fewer than five seasons.
bool parkRequestStale(int parkSeasons, int parkRights);

// "PARK REQUEST POLICY", two line breaks and the rule as it applies.
std::string parkRequestPolicy(int parkSeasons, int parkRights, int customLeague);
// "New Park Rights: Yes" or "... No".
std::string parkRightsLabel(int parkRights);
// "Park Change Pending: " and the request line.
std::string parkPendingLabel(const std::string& requestLine);

// The figures of a four-season commitment, each a share of the league's
// economy base rounded up to a whole unit: the permit fee 40 %, then the park
// revenue of the four seasons 25 %, 17 %, 12 % and 5 %.
struct ParkRequestFees {
    long long fee = 0;
    long long revenue[4] = {0, 0, 0, 0};
};
ParkRequestFees parkRequestFees(long long economyBase);

// The question of the verification box for a park list row (season, league
// code, city, park name in cells 0 to 3).
std::string parkRequestQuestion(const ParkRequestFees& fees, const std::vector<std::string>& row);
// The request line: cells 0 to 3 of the row without surrounding blanks,
// joined by ",".
std::string parkRequestLine(const std::vector<std::string>& row);
// The request file's bytes: the line and CR LF.
std::string parkRequestFileText(const std::vector<std::string>& row);

// The message boxes of the filing.
inline constexpr const char* kParkNotQualifiedTitle = "New Park Request";
inline constexpr const char* kParkNotQualifiedText =
    "You do not qualify at the present time. See park request policy for details.";
inline constexpr const char* kParkRequestTitle = "Park Request";
inline constexpr const char* kParkNoPickText =
    "To file a park request, highlight a park from the list before you click this button.";
inline constexpr const char* kParkVerifyTitle = "Park Request Verification";
inline constexpr const char* kParkSentText = "Your request is being sent. Please remember that your new park will "
                                             "not be shown until the next transactions or draft event.";
