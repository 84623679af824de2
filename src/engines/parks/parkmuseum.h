#pragma once
// The park museum: every reconstructed historical ballpark, one museum park
// for all the configurations of the park configuration file that share one
// picture file (the picture key: the name without surrounding blanks, in
// lower case, "/" read as "\"), filed into eleven collections (all parks, six
// eras, four league groups). Each park keeps its span of seasons, its leagues
// and its representative configuration, the earliest one.
//
// The index is built from the configurations once; the window keeps it for
// the rest of the run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "leaguedata/parkconfig.h"

struct MuseumEntry {
    std::string pictureFile; // of the first configuration read
    std::string parkName;    // of the representative configuration
    int cityIndex = 0;       // 0 when no home city is known
    int firstYear = 0, lastYear = 0, repYear = 0;
    int32_t repRecord = 0;   // record number of the representative configuration
    uint32_t leagueBits = 0; // bit n for a configuration of league n (0 to 30)
    bool hasEngineering = false;
};

struct MuseumView {
    int entry = 0; // from 1
    std::string label;
};

// The collections in list order (number = position + 1).
const std::vector<std::string>& museumCollectionNames();

struct ParkMuseum {
    std::vector<MuseumEntry> entries;                  // entry n at n - 1
    std::vector<std::pair<int, int>> members;          // (collection, entry), in the order added
    std::vector<MuseumView> view;                      // the parks of the collection on show
};

// The picture key of a file name; "" for an empty one.
std::string museumPictureKey(const std::string& pictureFile);
// The field diagram and engineering drawing names of a picture file: the base
// name (up to the last ".") with "_d.png" and "_e.jpg".
std::string museumDiagramName(const std::string& pictureFile);
std::string museumEngineeringName(const std::string& pictureFile);

// Builds the index: records[i] is record i + 1; configurations whose picture
// key is empty or does not end in ".jpg" are left out. hasEngineering comes
// from engineeringExists(drawing name).
ParkMuseum museumBuild(const std::vector<ParkConfigRecord>& records,
                       const std::function<bool(const std::string& drawing)>& engineeringExists);

// The parks of collection c (from 1), sorted by their labels without case;
// the number of parks.
int museumCollectionView(ParkMuseum& m, int collection, const std::vector<std::string>& cityTable);

// "name - city (first-last)", the city and the span only where known.
std::string museumEntryLabel(const MuseumEntry& e, const std::vector<std::string>& cityTable);
// The city name of an entry ("" without one).
std::string museumCityName(const MuseumEntry& e, const std::vector<std::string>& cityTable);
// The information lines of a park, each begun with a bullet; the dimension
// lines (museumParkDimensions of the representative record) follow.
std::string museumParkDetails(const MuseumEntry& e, const std::string& cityName, const std::string& dimensions);
// The dimension lines of a configuration: primary dimensions, additional
// ones, wall heights, backstop and a numeric foul territory rating.
std::string museumParkDimensions(const ParkConfigRecord& rep);
// The league name of league number n ("League n" beyond the table).
std::string museumLeagueName(int league);

// The bullet of the information texts (character 149 of the program's code page).
inline const std::string kMuseumBullet(1, static_cast<char>(149));
