// The Logo tab of the team customization window FORM21: a chosen or dropped PNG is
// checked, copied to a staged file beside the team's logo in the league
// archive and shown; only when the owner confirms it does it replace the
// logo and go to the league server, from where the logo sync spreads it.
#include <filesystem>
#include <system_error>

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/filedialog.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "ui/logos.h"
#include "platform/paths.h"
#include "server/logosync.h"
#include "server/logoupload.h"
#include "windows/community/team_customization.h"
#include "windows/community/team_customization_controls.h"
#include "windows/community/team_customization_steps.h"
#include "windows/portal/main_window_controls.h"

namespace fs = std::filesystem;

namespace team_customization_logo_cpp {
namespace {

constexpr int kConfirm = -1;    // the value of the posted confirm step


std::string archiveFolder() { return leagueFolderText() + "Archive\\"; }

std::string myTeamName() { return gLeague.gTeamName.value(gLeague.gMyTeam); }

void drawBadges(const std::string& logoPath, bool alsoMainWindow)
{
    kTeamCustomization.call(drawLogoBadge, TeamCustomizationControl::Preview, logoPath, myTeamName());
    // the main window's badge only where the main window is open
    // the owner's team badge of the main window
    if (alsoMainWindow && kMainWindow.exists(MainWindowControl::Badge))
        kMainWindow.call(drawLogoBadge, MainWindowControl::Badge, logoPath, myTeamName());
}

} // namespace
} // namespace team_customization_logo_cpp

bool logoPathHasPngExtension(const std::string& path)
{
    return path.size() >= 4 && lowerAscii(path.substr(path.size() - 4)) == ".png";
}

std::string customLogoFile()
{
    using namespace team_customization_logo_cpp;
    const std::string name = logoFileNameOf(myTeamName());
    // the file stays inside the archive folder whatever the team is called
    if (!isSafeFileComponent(name))
        return {};
    return archiveFolder() + name;
}

std::string stagedLogoFile()
{
    using namespace team_customization_logo_cpp;
    const std::string logo = customLogoFile();
    return logo.empty() ? std::string() : archiveFolder() + "logo-import-" + std::to_string(gLeague.gMyTeam) + ".png";
}

bool teamLogoAllowed()
{
    using namespace team_customization_logo_cpp;
    const int team = gLeague.gMyTeam;
    return team >= 1 && team <= gLeague.gNumTeams && !trimBlanks(myTeamName()).empty() &&
           kTeamCustomization.enabled(TeamCustomizationControl::Preview) && !customLogoFile().empty();
}

void chooseTeamLogo(const std::string& chosenFile)
{
    using namespace team_customization_logo_cpp;
    if (!teamLogoAllowed() || chosenFile.empty())
        return;
    const LogoCheck check = logoPathHasPngExtension(chosenFile) ? logoFileCheck(chosenFile) : LogoCheck::NotPng;
    if (check == LogoCheck::NotPng || check == LogoCheck::Missing) {
        kit::msgBox(kTeamCustomization.name(), "File Type Check", "Only PNG files may be imported.{!}", "{OK}");
        return;
    }
    if (check == LogoCheck::TooLarge) {
        kit::msgBox(kTeamCustomization.name(), "File Size Check",
                    "This logo is too large to send to the league. Please import a PNG of at most " +
                        std::to_string(kLogoMaxBytes / (1024 * 1024)) + " MB and " + std::to_string(kLogoMaxSide) +
                        " x " + std::to_string(kLogoMaxSide) + " pixels (200 x 100 is best).{!}",
                    "{OK}");
        return;
    }
    const fs::path staged = nativePath(stagedLogoFile());
    std::error_code ec;
    fs::create_directories(staged.parent_path(), ec);
    fs::copy_file(nativePath(chosenFile), staged, fs::copy_options::overwrite_existing, ec);
    if (ec)
        fs::remove(staged, ec); // the confirm step then finds no file and logs it
    kit::post(kTeamCustomization.name(), 0, kit::EvPosted, kConfirm);
}

void importTeamLogo()
{
    if (!teamLogoAllowed())
        return;
    chooseTeamLogo(kit::fileOpenDialog(kTeamCustomization.name(), "Import Team Logo", "PNG Files|*.png"));
}

// The confirm step (posted event 410): the staged logo is shown and the owner
// asked; "Yes" puts it in place of the team's logo and stores it on the server.
void confirmTeamLogo()
{
    using namespace team_customization_logo_cpp;
    if (!teamLogoAllowed())
        return;
    const std::string stagedText = stagedLogoFile();
    const fs::path staged = nativePath(stagedText);
    std::error_code ec;
    if (!fs::is_regular_file(staged, ec)) {
        auditLog("Logo upload file missing: " + stagedText, 0);
        return;
    }
    drawBadges(stagedText, false);
    const std::string answer = kit::msgBox(
        kTeamCustomization.name(), "Confirm Team Logo",
        std::string("Does your logo appear correctly in the window? If not, your file may not be a valid format or "
                    "size. ") +
            "Click YES to apply. Click NO to change the image.",
        "Yes|No");
    if (answer != "Yes") {
        fs::remove(staged, ec);
        drawBadges(teamLogoFile(gLeague.gMyTeam), false);
        return;
    }
    const std::string logoText = customLogoFile();
    fs::rename(staged, nativePath(logoText), ec);
    if (ec) {
        fs::remove(staged, ec);
        auditLog("Logo upload file missing: " + logoText, 0);
        return;
    }
    drawBadges(teamLogoFile(gLeague.gMyTeam), true);
    const LogoUploadResult stored =
        logoUpload(gLeagueAlias, gLeague.gMyTeam, logoFileNameOf(myTeamName()), logoText);
    if (stored != LogoUploadResult::NoConnection && stored != LogoUploadResult::FileRefused &&
        !gLogoSyncThread.isActive())
        startLogoSync();
}
