#pragma once
// The program's own artwork known by resource name, and the sounds of its
// folder. "$HLXICON1" is the program's icon (windows and tray), kept as the
// file skn\hlxicon1.png of the program folder.
#include <string>

// A new kit picture of the resource ("" for an unknown name or a missing
// file); the caller frees it.
std::string programPicture(const std::string& resource);

// The path of a file of the program folder given as a program path text
// ("xgr\mitt.wav").
std::string programFile(const std::string& relative);
