#pragma once
// The skin pictures of the box score windows (the program folder's "skn\").
#include <string>

// The full path of a skin file.
std::string boxSkinPath(const std::string& file);
// The full path of the skin file when it is there and the size is above 0,
// on the GUI thread; else "": the canvas is then drawn without it and the
// missing file is noted once a run in the diagnostics log (never a box on
// every repaint).
std::string boxSkinFile(const std::string& file, int width, int height);
// On any thread: a kit picture of a path boxSkinFile gave at width x height
// ("" for an empty path). The caller frees it.
std::string boxSkinPictureOf(const std::string& path, int width, int height);
