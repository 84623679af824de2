// The league files an accepted packet writes, put into effect together:
// nothing changes before the commit, every file is replaced whole by it, and
// a batch that is not committed leaves no trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "server/packetimport_files.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

// Every file below the folder, by its path relative to it.
std::vector<std::string> filesBelow(const fs::path& folder)
{
    std::vector<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            out.push_back(fs::relative(e.path(), folder).string());
    std::sort(out.begin(), out.end());
    return out;
}

mode_t modeOf(const fs::path& file)
{
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mode & 07777;
}

} // namespace

TEST(LeagueFileBatch, NothingChangesBeforeTheCommitAndEveryFileAfterIt)
{
    hlxtest::TempDir tmp;
    const fs::path team = tmp.write("League/Alpha.orf", "old team");
    const fs::path archive = tmp.write("League/Archive/Alpha.orf", "old archive");
    ::chmod(team.c_str(), 0600);
    const fs::path cluster = tmp / "League/REMNANT.ORF"; // new

    LeagueFileBatch batch;
    ASSERT_TRUE(batch.add(team, "new team"));
    ASSERT_TRUE(batch.add(archive, "new team"));
    ASSERT_TRUE(batch.add(cluster, std::string(300000, '7')));
    EXPECT_EQ(hlxtest::readFile(team), "old team");
    EXPECT_EQ(hlxtest::readFile(archive), "old archive");
    EXPECT_FALSE(fs::exists(cluster));

    ASSERT_TRUE(batch.commit());
    EXPECT_EQ(hlxtest::readFile(team), "new team");
    EXPECT_EQ(hlxtest::readFile(archive), "new team");
    EXPECT_EQ(hlxtest::readFile(cluster), std::string(300000, '7'));
    // a replaced file keeps its permissions; no temporary file is left
    EXPECT_EQ(modeOf(team), 0600u);
    EXPECT_EQ(filesBelow(tmp / "League"),
              (std::vector<std::string>{"Alpha.orf", "Archive/Alpha.orf", "REMNANT.ORF"}));
}

TEST(LeagueFileBatch, BatchNotCommittedLeavesNoTrace)
{
    hlxtest::TempDir tmp;
    const fs::path team = tmp.write("League/Alpha.orf", "old team");
    {
        LeagueFileBatch batch;
        ASSERT_TRUE(batch.add(team, "new team"));
        ASSERT_TRUE(batch.add(tmp / "League/REMNANT.ORF", "cluster"));
    }
    EXPECT_EQ(hlxtest::readFile(team), "old team");
    EXPECT_EQ(filesBelow(tmp / "League"), (std::vector<std::string>{"Alpha.orf"}));
}

TEST(LeagueFileBatch, FileInAMissingFolderIsRefusedAndTheOthersStayAsTheyWere)
{
    hlxtest::TempDir tmp;
    const fs::path team = tmp.write("League/Alpha.orf", "old team");
    {
        LeagueFileBatch batch;
        ASSERT_TRUE(batch.add(team, "new team"));
        errno = 0;
        EXPECT_FALSE(batch.add(tmp / "League/Missing/custom_index.cus", "index"));
        EXPECT_EQ(errno, ENOENT);
    }
    EXPECT_EQ(hlxtest::readFile(team), "old team");
    EXPECT_EQ(filesBelow(tmp / "League"), (std::vector<std::string>{"Alpha.orf"}));
}
