#include "server/logoupload.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "frame/auditlog.h"
#include "platform/paths.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "server/blob.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLogoStatement = 1;
const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

std::uint32_t be32(const std::string& b, size_t at)
{
    std::uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

bool succeeded(int code) { return code == kSqlSuccess || code == kSqlSuccessWithInfo; }

} // namespace

LogoCheck logoBytesCheck(const std::string& bytes, int& width, int& height)
{
    width = height = 0;
    // signature (8), then the IHDR chunk: length 13, type, width, height
    if (bytes.size() < 33 || bytes.compare(0, 8, std::string(kPngSignature, 8)) != 0 || be32(bytes, 8) != 13 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return LogoCheck::NotPng;
    const std::uint32_t w = be32(bytes, 16), h = be32(bytes, 20);
    if (w < 1 || h < 1 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return LogoCheck::NotPng;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    if (static_cast<std::int64_t>(bytes.size()) > kLogoMaxBytes || width > kLogoMaxSide || height > kLogoMaxSide)
        return LogoCheck::TooLarge;
    return LogoCheck::Ok;
}

LogoCheck logoFileCheck(const std::string& file)
{
    const fs::path p = nativePath(file);
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(p, ec))
        return LogoCheck::Missing;
    const std::uintmax_t size = fs::file_size(p, ec);
    if (ec)
        return LogoCheck::Missing;
    if (size > static_cast<std::uintmax_t>(kLogoMaxBytes)) {
        // too large whatever it holds; only a file that is no PNG at all says so first
        std::ifstream in(p, std::ios::binary);
        std::string head(64, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        if (!in && in.gcount() <= 0)
            return LogoCheck::Missing;
        head.resize(static_cast<size_t>(in.gcount()));
        int w = 0, h = 0;
        return logoBytesCheck(head, w, h) == LogoCheck::NotPng ? LogoCheck::NotPng : LogoCheck::TooLarge;
    }
    std::string bytes;
    if (!readFileWhole(file, bytes, 0, 0))
        return LogoCheck::Missing;
    int w = 0, h = 0;
    return logoBytesCheck(bytes, w, h);
}

LogoUploadResult logoUpload(const std::string& alias, int team, const std::string& logoName,
                            const std::string& file)
{
    // the bytes are read and checked once; exactly these bytes are sent
    std::string bytes;
    const fs::path p = nativePath(file);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec) || fs::file_size(p, ec) > static_cast<std::uintmax_t>(kLogoMaxBytes) ||
        !readFileWhole(file, bytes, 0, 0))
        return LogoUploadResult::FileRefused;
    int width = 0, height = 0;
    if (logoBytesCheck(bytes, width, height) != LogoCheck::Ok)
        return LogoUploadResult::FileRefused;

    const int slot = dbTakeBlobWrite();
    if (slot == 0)
        return LogoUploadResult::NoConnection;
    LogoUploadResult result = LogoUploadResult::NoConnection;
    if (dbEnsureSlot(slot)) {
        const int db = gDbConnPool[slot];
        const auto failed = [&](const char* what, LogoUploadResult r) {
            auditLog(what, 0);
            SQL_ErrorClearAll();
            result = r;
        };
        // The team's row (its newest, the one every owner's logo pass reads)
        // takes the new name and picture in one statement, as the first row of
        // a team goes in with them: no row is locked while the picture is sent,
        // and a statement that fails leaves the old logo as it was.
        std::string found;
        if (!succeeded(SQL_ResultSet(db, "SELECT CAST(`id` AS CHAR) FROM `logos` WHERE `league` = ? AND `team` = ? "
                                         "ORDER BY `id` DESC LIMIT 1",
                                     found, {SqlParam::ofText(alias), SqlParam::ofInteger(team)}))) {
            failed("DELETE from `logos`", LogoUploadResult::LookupFailed);
        } else if (const std::string id = resultFieldTrim(cleanField(found));
                   id.find_first_not_of("0123456789") != std::string::npos) {
            failed("DELETE from `logos`", LogoUploadResult::LookupFailed);
        } else if (id.empty()) {
            if (!succeeded(SQL_Statement(db, kLogoStatement,
                                         "INSERT INTO `logos`(`league`,`team`,`name`,`file`) VALUES (?, ?, ?, ?)",
                                         {SqlParam::ofText(alias), SqlParam::ofInteger(team),
                                          SqlParam::ofText(logoName), SqlParam::ofBinary(bytes)})))
                failed("Updating Logo2", LogoUploadResult::InsertFailed);
            else
                result = LogoUploadResult::Stored;
        } else if (!succeeded(SQL_Statement(db, kLogoStatement, "UPDATE `logos` SET `name` = ?, `file` = ? WHERE `id` = ?",
                                            {SqlParam::ofText(logoName), SqlParam::ofBinary(bytes),
                                             SqlParam::ofInteger(std::stoll(id))}))) {
            failed("Updating Logo1", LogoUploadResult::UpdateFailed);
        } else {
            result = LogoUploadResult::Stored;
        }
    }
    if (gDbConnPool[slot] != 0)
        sqlCloseStmt(gDbConnPool[slot], kLogoStatement);
    dbFreeSlot(slot);
    return result;
}
