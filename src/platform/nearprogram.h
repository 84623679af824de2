#pragma once
// What the program finds near its own executable at run time: a file beside
// it, or in a folder above it (a build tree keeps its programs in folders
// below the one that holds what they share: the sound module, the assets
// link). No path of the machine is built into the program, so the same
// object files serve every copy of the tree.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

// The folder of the running executable (empty when it cannot be read).
std::filesystem::path programFolder();

// The first existing entry among `relatives` (each "/"-separated, relative),
// looked up in the executable's folder and then in each of its `levels`
// parent folders, nearest first.
std::optional<std::filesystem::path> findNearProgram(std::initializer_list<std::string_view> relatives,
                                                     int levels = 5);
