#pragma once
// Precompiled header of the test programs when HLX_PCH is on: the standard
// headers of cmake/pch/std.h and Google Test's.
#include <pch/std.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
