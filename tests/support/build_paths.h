#pragma once
// Where this build's source tree, build folder and program are. The texts
// live in one file the build writes (build_paths.cpp in the build folder), so
// the test files themselves compile the same in every clone and come out of
// the compiler cache. Every test file sees this header first.
const char* hlxSourceDir();
const char* hlxBinaryDir();
const char* hlxExe();

#define HLX_SOURCE_DIR (hlxSourceDir())
#define HLX_BINARY_DIR (hlxBinaryDir())
#define HLX_EXE (hlxExe())
