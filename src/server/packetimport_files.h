#pragma once
// The league files an accepted packet writes (team files and their archive
// copies, the custom index, the stat cluster and its backup), put into effect
// together. Each file is written whole to a temporary file beside it as soon
// as it is added, and its disk write is started then, so that the files go
// to the disk together while the import goes on; commit() waits until they
// are all on the disk, renames every temporary file over its file in the
// order added and makes the renames durable with one flush of each folder
// (instead of one flush per file). A file's bytes therefore replace the old
// ones in one step, as the one atomic-write helper does it, a crash leaves
// each file old or new and whole, and a failure before the renames (a full
// disk, a folder that cannot be written) leaves every file as it was.
//
// Every file is flushed, the copies too: a copy that is renamed over its old
// file is written out with the next flush of the folder anyway on the usual
// Linux file systems, so leaving it out would save nothing and lose the
// guarantee where a file system does not do that.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class LeagueFileBatch {
public:
    LeagueFileBatch() = default;
    LeagueFileBatch(const LeagueFileBatch&) = delete;
    LeagueFileBatch& operator=(const LeagueFileBatch&) = delete;
    // Temporary files not committed are removed.
    ~LeagueFileBatch();

    // Writes the bytes to a temporary file beside `file` (its folder must
    // exist); the file keeps the permissions of the file it replaces (a new
    // file gets 0644 less the umask). Returns false with errno set when the
    // temporary file cannot be written.
    bool add(const std::filesystem::path& file, std::string_view bytes);

    // Puts every file added into effect. Returns false with errno set when a
    // file cannot be flushed (nothing is renamed then) or a rename fails (the
    // files renamed before it stay in effect).
    bool commit();

private:
    struct Pending {
        std::filesystem::path file;
        std::string temporary;
        int fd = -1;
    };
    void discard();
    std::vector<Pending> pending_;
};
