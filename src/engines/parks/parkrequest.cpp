// The park change request's rules, texts and file line.
#include "engines/parks/parkrequest.h"

#include "platform/strings.h"

namespace {


std::string cell(const std::vector<std::string>& row, size_t i) { return i < row.size() ? row[i] : std::string(); }

// percent of the base, rounded up to a whole unit (toward plus infinity)
long long shareRoundedUp(long long base, int percent)
{
    const long long n = base * percent;
    long long q = n / 100;
    if (n % 100 != 0 && n > 0)
        ++q;
    return q;
}

} // namespace

bool parkRequestEligible(int parkSeasons, int parkRights) { return parkRights > 0 && parkSeasons >= 5; }

bool parkRequestStale(int parkSeasons, int parkRights) { return parkRights == 0 && parkSeasons < 5; }

std::string parkRequestPolicy(int parkSeasons, int parkRights, int customLeague)
{
    std::string text = std::string("PARK REQUEST POLICY") + kCrLf + kCrLf;
    if (customLeague > 0)
        return text + "Park relocation privileges are available exclusively to franchises participating in live "
                      "leagues.";
    if (parkSeasons >= 5 && parkRights > 0)
        return text + "Your franchise is eligible to request a new park. Park changes take effect only during "
                      "designated offseason events. You may file a request at any time by selecting a park and "
                      "clicking 'File Park Request.'";
    if (parkSeasons >= 5 && parkRights == 0)
        return text + "Your franchise does not currently have the right to request a new park. Eligibility is "
                      "reviewed at the close of each season. A franchise must complete at least 5 seasons in its "
                      "current park before becoming eligible.";
    if (parkSeasons < 5) {
        const int more = 5 - parkSeasons;
        if (more == 1)
            return text + "Your franchise must complete 1 more season in its current park before becoming eligible "
                          "to request a new park.";
        return text + "Your franchise must complete " + std::to_string(more) +
               " more seasons in its current park before becoming eligible to request a new park.";
    }
    return text; // a right below 0: the heading alone
}

std::string parkRightsLabel(int parkRights)
{
    return std::string("New Park Rights: ") + (parkRights > 0 ? "Yes" : "No");
}

std::string parkPendingLabel(const std::string& requestLine) { return "Park Change Pending: " + requestLine; }

ParkRequestFees parkRequestFees(long long economyBase)
{
    ParkRequestFees f;
    f.fee = shareRoundedUp(economyBase, 40);
    const int shares[4] = {25, 17, 12, 5};
    for (int i = 0; i < 4; ++i)
        f.revenue[i] = shareRoundedUp(economyBase, shares[i]);
    return f;
}

std::string parkRequestQuestion(const ParkRequestFees& f, const std::vector<std::string>& row)
{
    return "New parks require a 4-season commitment. The up-front permit fee is " + std::to_string(f.fee) +
           " units, with park revenue of " + std::to_string(f.revenue[0]) + ", " + std::to_string(f.revenue[1]) +
           ", " + std::to_string(f.revenue[2]) + ", and " + std::to_string(f.revenue[3]) +
           " over the four seasons. " + kCrLf + kCrLf + "You have selected the " + cell(row, 0) + " " +
           trimBlanks(cell(row, 1)) + " venue " + cell(row, 3) + " in " + cell(row, 2) + ". " +
           "Click 'Yes' to commit to this park, or 'No' to choose another.";
}

std::string parkRequestLine(const std::vector<std::string>& row)
{
    std::string line;
    for (size_t i = 0; i < 4; ++i)
        line += (i ? "," : "") + trimBlanks(cell(row, i));
    return line;
}

std::string parkRequestFileText(const std::vector<std::string>& row) { return parkRequestLine(row) + kCrLf; }
