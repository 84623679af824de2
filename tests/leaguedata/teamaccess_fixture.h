#pragma once
// A league folder in a temp data folder, set as the current league, and a
// way to make a folder read-only that holds even for a test run as root.
#include <filesystem>
#include <linux/capability.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "frame/globals.h"
#include "support/tempdir.h"

namespace hlxtest {

class LeagueFolder {
public:
    LeagueFolder()
    {
        nb_data_loc = tmp.str();
        gLeagueDir = "Leagues\\Deadball\\";
        gLeagueAlias = "Deadball";
        std::filesystem::create_directories(folder() / "Archive");
    }
    ~LeagueFolder()
    {
        ::chmod(folder().c_str(), 0755);
        nb_data_loc.clear();
        gLeagueDir.clear();
        gLeagueAlias.clear();
    }
    std::filesystem::path folder() const { return tmp / "Leagues" / "Deadball"; }
    std::filesystem::path file(const std::string& name) const { return folder() / name; }

    TempDir tmp;
};

// While it lives, the calling thread works without the power to write into
// folders it has no write permission for (root's DAC override), so a
// read-only folder refuses writes as it does for any owner.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder)
    {
        ::chmod(folder_.c_str(), 0555);
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, saved_) == 0) {
            __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
            lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
            lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
        }
    }
    ~ReadOnlyFolder()
    {
        if (lowered_)
            ::syscall(SYS_capset, &header_, saved_);
        ::chmod(folder_.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder_;
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

} // namespace hlxtest
