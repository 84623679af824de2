#include "server/portalbanners.h"

#include "frame/auditlog.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/strings.h"
#include "server/sqlstatements.h"

const char* const kPortalBannerSql = "SELECT image_file, caption "
                                     "FROM portal "
                                     "WHERE active = 1 "
                                     "AND (start_date IS NULL OR start_date <= CURDATE()) "
                                     "AND (end_date IS NULL OR end_date >= CURDATE()) "
                                     "ORDER BY "
                                     "CASE portal_type "
                                     "WHEN 'PROMO' THEN 1 "
                                     "WHEN 'NOTICE' THEN 2 "
                                     "WHEN 'TOURNAMENT' THEN 3 "
                                     "WHEN 'MONTHLY' THEN 4 "
                                     "WHEN 'LEAGUE' THEN 5 "
                                     "ELSE 99 END, "
                                     "display_order ASC, portal_id ASC";

std::vector<PortalBanner> readPortalBanners()
{
    std::vector<PortalBanner> out;
    int db = 0;
    if (!dbOpenPrivate(db, kConnRead, kBannerDatabase))
        return out;

    bool ok = true;
    if (!sqlOk(SQL_Statement(db, 1, "DO 1;"))) {
        const std::string err = lowerAscii(SQL_ErrorPeekAll());
        if (isLostLinkText(err)) {
            SQL_ErrorClearAll();
            if (!dbReopenPrivate(db, kConnRead, kBannerDatabase)) {
                auditLog("Could not re-open read handle in Portal_LoadBannerList(). err=" + err, 0);
                ok = false;
            } else if (!sqlOk(SQL_Statement(db, 1, "DO 1;"))) {
                auditLog("Retry failed in Portal_LoadBannerList(). err=" + lowerAscii(SQL_ErrorPeekAll()), 0);
                ok = false;
            }
        } else {
            auditLog("SQL failed in Portal_LoadBannerList() (non-reconnect). err=" + err, 0);
            ok = false;
        }
    }
    if (ok) {
        const std::string sql = kPortalBannerSql;
        if (!sqlOk(SQL_Statement(db, 1, sql))) {
            auditLog("SELECT FROM portal failed. err=" + SQL_ErrorPeekAll() + " sql=" + sql, 0);
        } else {
            while (sqlOk(SQL_FetchResult(db, 1))) {
                PortalBanner b;
                b.image = trimBlanks(SQL_ResultColumnText(db, 1, 1));
                b.caption = trimBlanks(SQL_ResultColumnText(db, 1, 2));
                if (!b.image.empty())
                    out.push_back(std::move(b));
            }
            sqlCloseStmt(db, 1);
        }
    }
    dbClosePrivate(db);
    return out;
}

std::string championBanner(const std::string& alias)
{
    int status = 0;
    const std::string txt = MySQL_SelectValue("txt", "banners", "lgflag", alias, status);
    return status == 1 ? txt : std::string();
}
