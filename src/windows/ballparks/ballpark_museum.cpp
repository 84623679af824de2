// The park museum tab of the ballpark operations window FORM41: the index of
// every reconstructed park, built once a run, its collections and parks, the
// park shown with its text, picture and field diagram, and the engineering
// drawing the diagram window FORM41A shows.
#include "windows/ballparks/ballpark_museum.h"

#include <filesystem>
#include <system_error>

#include "engines/parks/parkmuseum.h"
#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/draw.h"
#include "kit/fonts.h"
#include "kit/events.h"
#include "leaguedata/parkconfig.h"
#include "platform/paths.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "windows/ballparks/ballpark_shared.h"

int gMuseumState = 0;
std::string gMuseumStatus;
std::string gMuseumPicture, gMuseumDiagram, gMuseumEngineering;
int32_t gMuseumEngineeringRecord = 0;

namespace ballpark_museum_cpp {
namespace {

ParkMuseum gMuseum;
int gMuseumBusy = 0; // 1 while a list box is filled: its change events are ignored

bool fileThere(const std::string& programPath)
{
    if (programPath.empty())
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(nativePath(programPath), ec);
}

} // namespace
} // namespace ballpark_museum_cpp

bool museumOpen()
{
    using namespace ballpark_museum_cpp;
    if (gMuseumState == 2)
        return true;
    if (gMuseumState == 1)
        return false;
    gMuseumState = 1;
    gMuseumStatus.clear();
    gMuseum = ParkMuseum{};
    if (parkConfigCount() < 0) {
        gMuseumStatus = "Museum_BuildIndex failed. Error 53 at line 0";
        gMuseumState = 3;
        return false;
    }
    gMuseum = museumBuild(scanParkConfig(), [](const std::string& drawing) {
        return fileThere(ballparks::parkPictureFile(drawing));
    });
    gMuseumState = 2;
    return true;
}

void museumForget()
{
    using namespace ballpark_museum_cpp;
    gMuseumState = 0;
    gMuseumStatus.clear();
    gMuseum = ParkMuseum{};
}

namespace ballparks {

namespace ballpark_museum_cpp {
namespace {

using namespace ::ballpark_museum_cpp;

std::string form() { return kBallparks.name(); }

void clearPark()
{
    gMuseumPicture.clear();
    gMuseumDiagram.clear();
    gMuseumEngineering.clear();
    gMuseumEngineeringRecord = 0;
    kBallparks.setText(C::MuseumText, "PARK INFORMATION\r\nSelect a park.");
    kBallparks.setText(C::Documents, "SUPPORTING DOCUMENTS\nNo park selected.");
    kBallparks.enable(C::ViewEngineering, false);
}

bool showCollections()
{
    if (gMuseumState != 2)
        return false;
    gMuseumBusy = 1;
    kBallparks.clearItems(C::Collections);
    kBallparks.clearItems(C::MuseumParks);
    for (const std::string& name : museumCollectionNames())
        kBallparks.addItem(C::Collections, name);
    kBallparks.setText(C::MuseumText, "PARK INFORMATION\r\nSelect a collection and park.");
    kBallparks.setText(C::Documents, "SUPPORTING DOCUMENTS\nNo park selected.");
    kBallparks.setText(C::ViewEngineering, "View Engineering Drawing");
    kBallparks.enable(C::ViewEngineering, false);
    gMuseumPicture.clear();
    gMuseumDiagram.clear();
    gMuseumEngineering.clear();
    gMuseumEngineeringRecord = 0;
    gMuseumBusy = 0;
    return true;
}

bool selectCollection(int position)
{
    if (position < 1 || position > static_cast<int>(museumCollectionNames().size()) ||
        museumCollectionView(gMuseum, position, cityTableEntries()) < 1)
        return false;
    gMuseumBusy = 1;
    kBallparks.clearItems(C::MuseumParks);
    for (const MuseumView& v : gMuseum.view)
        kBallparks.addItem(C::MuseumParks, v.label);
    gMuseumBusy = 0;
    clearPark();
    return true;
}

bool selectPark(int position)
{
    if (position < 1 || position > static_cast<int>(gMuseum.view.size()))
        return false;
    const int entry = gMuseum.view[static_cast<size_t>(position - 1)].entry;
    if (entry < 1 || entry > static_cast<int>(gMuseum.entries.size()))
        return false;
    const MuseumEntry& e = gMuseum.entries[static_cast<size_t>(entry - 1)];
    gMuseumPicture = parkPictureFile(e.pictureFile);
    gMuseumDiagram = parkPictureFile(museumDiagramName(e.pictureFile));
    gMuseumEngineering = parkPictureFile(museumEngineeringName(e.pictureFile));
    gMuseumEngineeringRecord = e.hasEngineering ? e.repRecord : 0;
    std::string dimensions;
    ParkConfigRecord rep;
    if (e.repRecord > 0 && readParkConfig(e.repRecord, rep) == 0)
        dimensions = museumParkDimensions(rep);
    kBallparks.setText(C::MuseumText, "PARK INFORMATION\r\n" +
                                          museumParkDetails(e, museumCityName(e, cityTableEntries()), dimensions));
    kBallparks.setText(C::Documents, e.hasEngineering ? "SUPPORTING DOCUMENTS\nEngineering drawing available"
                                                      : "SUPPORTING DOCUMENTS\nNo engineering drawing available");
    kBallparks.enable(C::ViewEngineering, e.hasEngineering);
    return true;
}

void showChosenPark()
{
    const int diagram = kBallparks.id(C::MuseumDiagram);
    kBallparks.call(kit::canvasClear, C::MuseumDiagram);
    if (!fileThere(gMuseumDiagram) ||
        !HLX_DrawPNGToCanvas(form(), diagram, gMuseumDiagram, kit::colorValue(36), false, 4, false))
        museumPlaceholder(1);
    if (!fileThere(gMuseumPicture)) {
        kBallparks.call(kit::canvasClear, C::MuseumPicture);
        return;
    }
    sizeToCanvas_(form(), kBallparks.id(C::MuseumPicture), gMuseumPicture, 0, "", "");
}

} // namespace
} // namespace ballpark_museum_cpp

void museumPlaceholder(int mode)
{
    using namespace ballpark_museum_cpp;
    int w = 0, h = 0;
    kBallparks.call(kit::canvasSize, C::MuseumDiagram, w, h);
    kBallparks.setColors(C::MuseumDiagram, 8, 36);
    kBallparks.call(kit::canvasClear, C::MuseumDiagram);
    const std::string text = mode > 0 ? "Diagram unavailable" : "Select a Park";
    kBallparks.call(
        kit::canvasDraw, C::MuseumDiagram,
        [&](kit::Surface& s) {
            kit::TextBox box;
            box.align = kit::Align::Centre;
            // light grey: the kit's dark grey does not read on the dark ground
            s.text(0, h / 2 - 10, w, h / 2 + 10, text, kit::colorValue(29), 0, box);
        },
        "Form41_Canvas13_DefProfile");
}

void museumTabShown()
{
    using namespace ballpark_museum_cpp;
    sizeToCanvas_(form(), kBallparks.id(C::MuseumDiagram), nb_prog_loc + "xgr\\Park_Museum_Map.jpg", 0, "", "");
    sizeToCanvas_(form(), kBallparks.id(C::MuseumPicture), nb_prog_loc + "xgr\\Park_Museum.jpg", 0, "", "");
    kBallparks.setText(C::MuseumStatus, "Preparing the Ballpark Museum...");
    kBallparks.setText(C::Documents, "");
    if (!museumOpen()) {
        kBallparks.setText(C::MuseumStatus, "The Ballpark Museum could not be prepared.");
        kBallparks.setText(C::Documents, gMuseumStatus);
        return;
    }
    if (!showCollections()) {
        kBallparks.setText(C::MuseumStatus, "The Museum collections could not be displayed.");
        kBallparks.setText(C::Documents, gMuseumStatus);
        return;
    }
    kBallparks.setText(C::MuseumStatus, "Museum Ready.");
}

void museumEvents(C control, int cmsg, int cval)
{
    using namespace ::ballpark_museum_cpp;
    using namespace ballpark_museum_cpp;
    if (cmsg != kit::EvChange || gMuseumBusy)
        return;
    if (control == C::Collections)
        selectCollection(cval + 1);
    else if (control == C::MuseumParks && cval >= 0 && selectPark(cval + 1))
        showChosenPark();
}

} // namespace ballparks
