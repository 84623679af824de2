// The custom league designer FORM30's helpers around its team slots: the
// entry into the team slot designer FORM30B, the owner's team picked by a
// click, the drag picture of the library and the template dialogs.
#include "windows/customleague/designer_slots.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "frame/globals.h"
#include "kit/events.h"
#include "kit/filedialog.h"
#include "kit/input.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "platform/paths.h"
#include "ui/logos.h"
#include "ui/pictures.h"

LeagueDesign gLeagueDesign;
int gSlotDesignerLayout = 0;
int gSlotDesignerSlot = 0;

namespace designer_slots_cpp {
namespace {

bool askYesNo(const std::string& title, const std::string& text)
{
    return kit::msgBox(kDesignerForm, title, text, "Yes|No") == "Yes";
}

void postSave() { kit::post(kDesignerForm, kDesignerSaveButton, kit::EvPosted, 1); }

void eraseSlotTeam(LeagueDesign& design, int slot)
{
    const auto s = static_cast<size_t>(slot);
    design.slotTeamName[s].clear();
    design.slotRoster[s].clear();
    design.slotPark[s].clear();
    postSave();
}

// Clears the page of `layout` when it holds a team and the owner agrees.
bool clearOtherPage(LeagueDesign& design, int layout)
{
    const int slots = layout == 1 ? kDesignSlots4x6 : kDesignSlots2x8;
    bool started = false;
    for (int k = 1; k <= slots && !started; ++k)
        started = !slotFieldText(design, slotField(layout, k)).empty();
    if (!started)
        return true;
    const std::string page = layout == 1 ? "FOUR" : "TWO";
    const std::string build = layout == 1 ? "TWO" : "FOUR";
    if (!askYesNo("Action not Permitted",
                  "It looks like you already have some teams started on the " + page + " Division Tab. " +
                      "You should clear them first if you want a " + build +
                      " division build. Or maybe you have clicked this button by mistake." + " Clear teams on " +
                      page + " Division Tab?{!}"))
        return false;
    for (int k = 1; k <= slots; ++k) {
        setSlotFieldText(design, slotField(layout, k), "");
        const std::string& name = design.slotTeamName[static_cast<size_t>(k)];
        if (k > kDesignSlots2x8)
            eraseSlotTeam(design, k); // no slot of the other page holds these
        else if (!name.empty() && askYesNo("Query", "Do you want to erase the work you did on " + name + "?{?}"))
            eraseSlotTeam(design, k);
    }
    return true;
}

} // namespace
} // namespace designer_slots_cpp

bool slotDesignerOpen4x6(LeagueDesign& design)
{
    using namespace designer_slots_cpp;
    if (!clearOtherPage(design, 2))
        return false;
    gSlotDesignerLayout = 1;
    return true;
}

bool slotDesignerOpen2x8(LeagueDesign& design)
{
    using namespace designer_slots_cpp;
    if (!clearOtherPage(design, 1))
        return false;
    gSlotDesignerLayout = 2;
    return true;
}

void slotSubclassTest(LeagueDesign& design, int slotControl, int event)
{
    if (event == kit::EvButtonUp && kit::pointerInfo().button == kit::ButtonLeft && design.challengeMode == 1)
        challengeTeamSelect(design, slotControl);
}

bool dragTileImage(const std::string& logoFile, int imageList)
{
    std::string logo = logoFile;
    if (!pictureFileExists(logo)) {
        logo = nb_prog_loc + "log\\no_team_logo.bmp";
        if (!pictureFileExists(logo))
            return false;
    }
    const kit::Colour accent = logoAccentColor(logo);
    std::uint32_t* pixels = nullptr;
    const std::string tile = kit::pictureCreate(100, 100, &pixels);
    if (tile.empty())
        return false;
    kit::pictureDraw(tile, [accent](kit::Surface& s) {
        s.fill(3, 23, 3 + 94, 23 + 54, kit::rgb(184, 150, 82));
        s.fill(4, 24, 4 + 92, 24 + 52, kit::rgb(245, 245, 240));
        s.fill(5, 25, 5 + 90, 25 + 50, accent);
    });
    int w0 = 0, h0 = 0;
    pictureFileSize(logo, w0, h0);
    // the panel less 3 pixels each way; a smaller logo keeps its size
    const PictureFit fit = fitPictureBox(w0, h0, 90, 50, false, 3);
    if (!fit.ok || drawImageToPicture(tile, logo, 5 + fit.x, 25 + fit.y, fit.width, fit.height) != 0) {
        kit::pictureFree(tile);
        return false;
    }
    const bool added = kit::imageListAdd(imageList, tile, kit::rgb(0, 0, 0)) >= 0;
    kit::pictureFree(tile);
    return added;
}

bool leagueDesignSaveTemplate(LeagueDesign& design, const std::function<std::string()>& freshName)
{
    const std::filesystem::path folder = leagueDesignFolder(nb_data_loc);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::chrono::year_month_day today{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    const std::string file = kit::fileSaveDialog(
        kDesignerForm, "Save League Design", "Text Files|*.txt|", folder.string(),
        leagueDesignTemplateName(static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
                                 static_cast<int>(static_cast<unsigned>(today.day()))));
    if (file.empty())
        return false;
    leagueDesignSave(std::filesystem::path(file), design, freshName);
    return true;
}

int leagueDesignOpenTemplate(LeagueDesign& design, const std::function<std::string()>& freshName,
                             const std::vector<std::string>& environments)
{
    const std::string file = kit::fileOpenDialog(kDesignerForm, "League Designer Files", "Text Files|*.txt|All Files|*.*|",
                                                 leagueDesignFolder(nb_data_loc).string());
    if (file.empty())
        return -1;
    return leagueDesignLoad(std::filesystem::path(file), design, freshName, environments);
}
