#include <gtest/gtest.h>

#include <string>

#include "platform/runtime_error.h"
#include "server/customindex.h"
#include "support/tempdir.h"

namespace {

// A text with its NUL bytes.
template <size_t N>
std::string withNuls(const char (&s)[N])
{
    return std::string(s, N - 1);
}

struct FolderCase {
    const char* label;
    std::string leagueDir;
};

// League folder texts that must not name an index file: a NUL byte ends the
// name the system opens, so what was checked is not what would be opened
// (the first is an input the fuzz target found).
class CustomIndexRefused : public ::testing::TestWithParam<FolderCase> {};

TEST_P(CustomIndexRefused, RaisesPathError)
{
    hlxtest::TempDir tmp;
    try {
        const auto p = customIndexPath(tmp.str(), GetParam().leagueDir);
        FAIL() << "accepted as " << p;
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number, kErrPathFileAccess);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CustomIndexRefused,
    ::testing::Values(FolderCase{"NulBytesFound", std::string(33, '\0') + "L"},
                      FolderCase{"NulAfterParent", withNuls("..\0x\\")},
                      FolderCase{"NulInAlias", withNuls("Leagues\\..\0\\..\\..\\")},
                      FolderCase{"Parent", "..\\"}, FolderCase{"Absolute", "/etc\\"}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.label); });

TEST(CustomIndex, LeagueFolderGivesArchiveFile)
{
    hlxtest::TempDir tmp;
    EXPECT_EQ(customIndexPath(tmp.str(), "Leagues\\Alpha\\"),
              tmp.path() / "Leagues" / "Alpha" / "Archive" / "custom_index.cus");
}

} // namespace
