#pragma once
// The park pictures of the program folder's "xgr\", drawn from the park
// configuration records of a data folder: for every picture a record names
// (the first record naming it gives the dimensions) the field seen from
// above with its fences at the record's distances, the layout diagram
// ("_d.png" for ".jpg") and the reference view ("_e.jpg"), and one line of
// "park_calibration.txt" giving where home plate, the bases, the mound and
// the fielders' spots lie on the picture. Every other picture a park model
// row names (engines/parks/parkmodel.h) is drawn from the row's dimensions
// and fences, with its layout diagram and its calibration line.
#include <string>
#include <vector>

#include "leaguedata/parkconfig.h"

// The picture size and the points of one park's calibration line.
struct ParkArtPoints {
    int width = 0, height = 0;
    double homeX = 0, homeY = 0, firstX = 0, firstY = 0, secondX = 0, secondY = 0, thirdX = 0, thirdY = 0;
    double moundX = 0, moundY = 0, secondFielderX = 0, secondFielderY = 0, shortstopX = 0, shortstopY = 0;
    double leftX = 0, leftY = 0, centreX = 0, centreY = 0, rightX = 0, rightY = 0;
};
ParkArtPoints parkArtPoints(const ParkConfigRecord& park);
// The calibration line of a picture ("file=...|imgw=...|...").
std::string parkCalibrationLine(const std::string& picture, const ParkArtPoints& p);

// Draws the pictures of the records (213-byte records back to back, as
// "dat\hlxparkconfig.db" holds them) into dir/xgr and writes
// dir/xgr/park_calibration.txt; returns how many files were written.
int generateParkArtwork(const std::string& dir, const std::string& parkConfigBytes);

// The park configuration file of the generated data folder the tests use
// (small, seed 1); "" when it cannot be made.
std::string defaultParkConfigBytes();
