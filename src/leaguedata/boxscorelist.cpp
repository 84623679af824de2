#include "leaguedata/boxscorelist.h"

#include <cstdio>
#include <mutex>
#include <new>

#include "frame/errortrap.h"
#include "frame/globals.h"
#include "frame/session.h"
#include "frame/message.h"
#include "leaguedata/playerdb_files.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"

std::atomic<int> gBoxListCount{0};
std::string gBoxArchiveDir;
CheckedArray<std::string, 1> gBoxArchiveFiles;

namespace {

std::mutex gBoxListLock; // guards gCurrentBoxList and gLatestBoxList (the pointers, not the lists they name)
std::shared_ptr<const BoxScoreList> gCurrentBoxList = std::make_shared<BoxScoreList>();
// the current set's "Boxscore.csv", whichever file the box score viewer shows
std::shared_ptr<const BoxScoreList> gLatestBoxList = std::make_shared<BoxScoreList>();

const char* const kLoadFailureText =
    "Something happened while trying to read the box score archive. Probably this league has not yet "
    "started. In that case, box scores will become available following the first game event.";

} // namespace

struct BoxScoreListBuilder {
    static BoxScoreParse parse(std::string_view bytes)
    {
        BoxScoreParse r;
        BoxScoreList& l = r.list;
        int game = -1;
        int lineNo = 0;
        int sectionNo = 0;
        size_t pos = 0;
        while (pos < bytes.size()) {
            size_t end = bytes.find_first_of("\r\n", pos);
            size_t next;
            if (end == std::string_view::npos) {
                end = bytes.size();
                next = end;
            } else {
                next = end + 1;
                if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n')
                    ++next;
            }
            const std::string_view text = bytes.substr(pos, end - pos);
            pos = next;

            if (countMarker(text, "@") == 1) {
                if (game + 1 > kBoxMaxGame) {
                    r.failed = true;
                    break;
                }
                ++game;
                l.keys_.emplace_back(text.substr(0, text.find(',')));
                l.lines_.emplace_back();
                l.lines_.back().emplace_back(text);
                l.sections_.emplace_back();
                lineNo = 1;
                sectionNo = 0;
                r.games = game + 1;
                continue;
            }
            if (game < 0 || lineNo + 1 > kBoxMaxLine) {
                r.failed = true;
                break;
            }
            ++lineNo;
            l.lines_.back().emplace_back(text);
            if (holdsMarkerOnce(text, ",,,,,,,,")) {
                if (sectionNo + 1 > kBoxMaxSection) {
                    r.failed = true;
                    break;
                }
                ++sectionNo;
                l.sections_.back().push_back(lineNo + 1);
            }
        }
        return r;
    }
};

std::string BoxScoreList::gameKey(int game) const
{
    if (game < 0 || game >= games())
        return "";
    return keys_[static_cast<size_t>(game)];
}

std::string BoxScoreList::line(int game, int n) const
{
    if (game < 0 || game >= games() || n < 1)
        return "";
    const auto& v = lines_[static_cast<size_t>(game)];
    return static_cast<size_t>(n) <= v.size() ? v[static_cast<size_t>(n - 1)] : std::string();
}

int32_t BoxScoreList::section(int game, int k) const
{
    if (game < 0 || game >= games() || k < 1)
        return 0;
    const auto& v = sections_[static_cast<size_t>(game)];
    return static_cast<size_t>(k) <= v.size() ? v[static_cast<size_t>(k - 1)] : 0;
}

int BoxScoreList::lineCount(int game) const
{
    if (game < 0 || game >= games())
        return 0;
    return static_cast<int>(lines_[static_cast<size_t>(game)].size());
}

BoxScoreParse parseBoxScoreList(std::string_view bytes)
{
    return BoxScoreListBuilder::parse(bytes);
}

std::shared_ptr<const BoxScoreList> boxScoreList()
{
    std::lock_guard guard(gBoxListLock);
    return gCurrentBoxList;
}

std::shared_ptr<const BoxScoreList> latestBoxScoreList()
{
    std::lock_guard guard(gBoxListLock);
    return gLatestBoxList;
}

namespace {

// The list read becomes the current one; the current set's file (index 0)
// becomes the latest too.
void publish(std::shared_ptr<const BoxScoreList> list, bool latest)
{
    std::lock_guard guard(gBoxListLock);
    if (latest)
        gLatestBoxList = list;
    gCurrentBoxList = std::move(list);
}

// Reads the whole file shared with other readers; 0 or the error number.
int readWholeFile(const std::string& nativeFile, std::string& bytes)
{
    RecordFile f;
    int err = f.open(nativeFile, RecordFile::Access::ReadOnce);
    if (err != 0)
        return err;
    const int64_t n = f.size();
    if (n < 0)
        return kErrPathFileAccess;
    bytes.assign(static_cast<size_t>(n), '\0');
    return n == 0 ? 0 : f.readAt(0, bytes.data(), bytes.size());
}

} // namespace

int fillBoxScoresList(int archiveIndex, const std::string& flag)
{
    // The list is emptied first: a failed open leaves no list of another file.
    try {
        publish(std::make_shared<BoxScoreList>(), archiveIndex == 0);
    } catch (const std::bad_alloc&) {
        reportTrappedError(kErrOutOfMemory, "fillBoxScoresList");
        return 0;
    }

    std::string file;
    if (archiveIndex == 0)
        file = leagueFolderText() + "Boxscore.csv";
    else if (gBoxArchiveFiles.inBounds(archiveIndex) && !gBoxArchiveFiles.value(archiveIndex).empty())
        file = gBoxArchiveDir + gBoxArchiveFiles.value(archiveIndex);

    std::string bytes;
    int err = file.empty() ? kErrSubscript : readWholeFile(nativePath(file).string(), bytes);
    BoxScoreParse parsed;
    if (err == 0) {
        parsed = parseBoxScoreList(bytes);
        publish(std::make_shared<const BoxScoreList>(std::move(parsed.list)), archiveIndex == 0);
    }
    if ((err != 0 || parsed.failed) && flag != "SKIPMESSAGE")
        showBox(kBoxOverBoxScores, "Box Score Load Result", kLoadFailureText, "OK");
    return err == 0 ? parsed.games : 0;
}

std::string boxArchiveName(const std::string& packetId)
{
    std::string id = packetId;
    for (char& c : id)
        if (c == '.')
            c = '_';
    return "Archive\\Box_" + id + ".csv";
}

std::string boxArchiveSortKey(const std::string& fileName)
{
    long parts[2] = {0, 0};
    const std::string_view stem = std::string_view(fileName).substr(0, fileName.find('.'));
    const size_t box = stem.find("Box_");
    if (box != std::string_view::npos) {
        std::string_view rest = stem.substr(box + 4);
        for (int i = 0; i < 2; ++i) {
            const size_t cut = rest.find('_');
            parts[i] = static_cast<long>(valText(rest.substr(0, cut)));
            if (cut == std::string_view::npos)
                break;
            rest.remove_prefix(cut + 1);
        }
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "Box_%03ld_%03ld.csv", parts[0], parts[1]);
    return buf;
}
