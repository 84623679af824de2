#pragma once
// Where this build's source tree, build folder and program are. The texts
// live in one file the build writes (build_paths.cpp in the build folder), so
// the test files themselves compile the same in every clone and come out of
// the compiler cache. Every test file sees this header first.
const char* hlxSourceDir();
const char* hlxBinaryDir();
const char* hlxExe();
// The data generator the tests run as a program (the league's hosts make
// their packets with it): the one HLX_DATAGEN names, else this build's. The
// ThreadSanitizer build's tests are given the main build's: a program of its
// own, it makes the same packets at full speed, where this build's would
// make them under the thread checker that checks nothing of the client.
const char* hlxDatagen();

#define HLX_SOURCE_DIR (hlxSourceDir())
#define HLX_BINARY_DIR (hlxBinaryDir())
#define HLX_EXE (hlxExe())
