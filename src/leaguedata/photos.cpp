#include "leaguedata/photos.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "frame/globals.h"
#include "frame/session.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"

int readPhotoIndex(int32_t playerNo, PhotoIndexRecord& out)
{
    RecordFile index;
    int err = index.open(dataFilePath("dat\\player_photos_index.db"), RecordFile::Access::Read);
    if (err != 0)
        return err;
    unsigned char rec[kPhotoIndexRecLen];
    err = index.readRecord(playerNo, kPhotoIndexRecLen, rec);
    if (err != 0)
        return err;
    out.start = playerdb::getI32(rec + 6);
    out.length = playerdb::getI32(rec + 10);
    return 0;
}

std::string playerPhotoBytes(int32_t playerNo)
{
    PhotoIndexRecord r;
    if (readPhotoIndex(playerNo, r) != 0)
        return "";
    if (r.start < 1 || r.length < 1) // 0 means no photo; a negative value cannot name one either
        return "";
    RecordFile container;
    if (container.open(dataFilePath("dat\\player_photos.db"), RecordFile::Access::Read) != 0)
        return "";
    // A slice that does not lie inside the container is a damaged index: no
    // buffer is sized from it.
    const int64_t size = container.size();
    if (size < 0 || int64_t(r.start) - 1 + r.length > size)
        return "";
    std::string bytes(static_cast<size_t>(r.length), '\0');
    if (container.readAt(int64_t(r.start) - 1, bytes.data(), bytes.size()) != 0)
        return "";
    return bytes;
}

std::string activePhotoFile()
{
    // The first thread that asks (the window thread) keeps the historic name.
    static std::atomic<int> next{1};
    thread_local const int mine = next.fetch_add(1);
    if (mine == 1)
        return dataFolderHere() + "dat\\active_photo.jpg";
    return dataFolderHere() + "dat\\active_photo_" + std::to_string(mine) + ".jpg";
}

std::string playerPhotoFile(int32_t playerNo)
{
    const std::string active = activePhotoFile();
    const std::filesystem::path activeNative = nativePath(active);
    std::error_code ec;
    std::filesystem::remove(activeNative, ec); // a failure to delete is ignored
    const std::string noPic = dataFolderHere() + "dat\\no_pic.jpg";
    const std::string bytes = playerPhotoBytes(playerNo);
    if (bytes.empty())
        return noPic;
    // a scratch copy that the caller reads back at once and the next photo
    // replaces: written without a flush to the disk, which kept the window
    // thread waiting on the disk for every photo it showed
    std::ofstream out(activeNative, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
        out.close();
        std::filesystem::remove(activeNative, ec);
        return noPic;
    }
    return active;
}
