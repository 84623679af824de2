#pragma once
// The portal's banners: the active rows of the server table `portal`, in the
// order the launcher's rotation shows them. Read on the banner thread on a
// private connection of its own (kBannerDatabase), opened and closed per read.
// Also the league's champion banner the dashboard shows.
#include <string>
#include <vector>

// The SELECT of the active banners, in showing order.
extern const char* const kPortalBannerSql;
// The banner list's private connection.
inline constexpr int kBannerDatabase = 19;

struct PortalBanner {
    std::string image;   // the picture's file name on the portal site
    std::string caption;
};
// The banners with a picture, in order (rows without one skipped); a lost link
// is re-opened once. Failures are logged and give what was read (none).
std::vector<PortalBanner> readPortalBanners();

// The champion banner of a league alias (`banners`.`txt` of the `lgflag`,
// "F1:F2"); "" when none or the server cannot be asked. Runs on a server job
// (server/serverjob.h).
std::string championBanner(const std::string& alias);
