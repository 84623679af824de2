#pragma once
// The one atomic-write helper: whole-file writes of league state go to a
// temporary file in the same folder, are flushed to disk and then renamed over
// the old file, so a crash or a full disk leaves the old file whole.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// Writes the bytes as the whole new content of the file. The file keeps the
// permissions of the file it replaces (a new file gets 0644 less the umask).
// Returns false, leaving the old file untouched, when anything fails; the
// folder must exist.
bool atomicWrite(const std::filesystem::path& file, std::string_view bytes);

// The same with the permissions given (0600 for a file only its owner reads).
bool atomicWrite(const std::filesystem::path& file, std::string_view bytes, mode_t mode);

// True for the name of a temporary file these writes make: "." + the file's
// name + ".tmp." + six letters or digits.
bool isAtomicWriteTemporary(const std::string& name);

// A temporary file beside `file` (its folder must exist), named and locked
// as these writes make theirs, opened for writing (0644 less the umask):
// its descriptor, and its path in `name`; -1 with errno set when it cannot
// be made. For a writer that writes the bytes itself and hands the file to
// a batch (AtomicWriteBatch::adopt).
int openTemporaryBeside(const std::filesystem::path& file, std::string& name);

// Removes the temporary files of writes that a crash or a kill cut short from
// the folder and every folder under it: files named as above, older than
// this process, that no living writer holds (a writer holds a lock on its
// temporary file until it is renamed). Returns how many were removed.
int removeLeftoverTemporaries(const std::filesystem::path& folder);

// The deferred-flush form, for several files put into effect together. Each
// file is written whole to a temporary file beside it as soon as it is added,
// and its disk write is started then, so that the files go to the disk
// together while the caller goes on; commit() waits until they are all on the
// disk, renames every temporary file over its file in the order added and
// makes the renames durable with one flush of each folder (instead of one
// flush per file). A file's bytes therefore replace the old ones in one step,
// a crash leaves each file old or new and whole, and a failure before the
// renames (a full disk, a folder that cannot be written) leaves every file as
// it was.
class AtomicWriteBatch {
public:
    AtomicWriteBatch() = default;
    AtomicWriteBatch(const AtomicWriteBatch&) = delete;
    AtomicWriteBatch& operator=(const AtomicWriteBatch&) = delete;
    // Temporary files not committed are removed.
    ~AtomicWriteBatch();

    // Writes the bytes to a temporary file beside `file` (its folder must
    // exist); the file keeps the permissions of the file it replaces (a new
    // file gets 0644 less the umask). Returns false with errno set when the
    // temporary file cannot be written.
    bool add(const std::filesystem::path& file, std::string_view bytes);
    // The same with the bytes given in chunks, written one after the other.
    bool add(const std::filesystem::path& file, const std::vector<std::string_view>& chunks);
    // The same chunk by chunk, as the chunks are made: start() makes the
    // temporary file (false with errno set when it cannot), append() writes
    // a chunk to it (the disk write of each whole 4 MiB starts as soon as it
    // is written, while the rest is made) and finish() starts the disk write
    // of the rest.
    bool start(const std::filesystem::path& file);
    bool append(const std::filesystem::path& file, std::string_view bytes);
    void finish(const std::filesystem::path& file);
    // A file whose bytes were written whole to the temporary file
    // `temporary` beside it (openTemporaryBeside), open as `fd`: the batch
    // takes both over and starts the disk write; the file takes effect
    // with the others, or the temporary file is removed with theirs.
    void adopt(const std::filesystem::path& file, std::string temporary, int fd);
    // A folder made for files of the batch: removed again (when nothing
    // else was put in it) if the batch's files do not take effect.
    void folderMade(const std::filesystem::path& folder);

    // Waits until every file added is on the disk: the wait of commit(),
    // for a caller with work to finish before the files take effect. Returns
    // false with errno set when a file cannot be flushed.
    bool flush();
    // Puts every file added into effect. Returns false with errno set when a
    // file cannot be flushed (nothing is renamed then) or a rename fails (the
    // files renamed before it stay in effect).
    bool commit();

private:
    struct Pending {
        std::filesystem::path file;
        std::string temporary;
        int fd = -1;
        uint64_t written = 0, started = 0; // bytes appended, and those whose disk write has started
    };
    void discard();
    std::vector<Pending> pending_;
    std::vector<std::filesystem::path> foldersMade_; // in the order made
};
