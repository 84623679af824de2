#pragma once
// The statements an owner's session sends through the league's owner views
// in the course of a session: the chat poll and post, the trade scan and
// offer, the upload of a queued file, the result download and its stamp, the
// login record and the join request. One home for their texts, so that the
// routines that send them, the load driver (bench/league-load) and the check
// of their plans (tests/server/ownerviews_plan_test.cpp) send the same SQL.
// Every value is a bound "?" unless the text says otherwise. An owner's
// account may write only the columns these statements (and the few of the
// routines beside them: logos, custom league requests, the release request
// and the record of a completed one, the owner's e-mail and office message
// mark, chat attachments) write:
// never an `id`, which the server numbers, nor a column the server fills
// (grant_owner in tools/league-server/schema.sql).

// ---- Chat (server/chat.cpp) ----------------------------------------------------------

// The highest message id the owner sees (a first load starts below it); no
// row when there is none. Read from the top of the id index down to the first
// row the owner may see, where MAX would read every row of the view.
inline constexpr const char* kSqlChatHighestId = "SELECT `id` FROM `chat` ORDER BY `id` DESC LIMIT 1";
// Rows above an id that the owner may see, in id order: to the Lobby, to
// the owner or from the owner. Binds the id, the owner's name twice and the
// row limit. Names compare byte for byte, as the routing does (the columns'
// collation is binary).
inline constexpr const char* kSqlChatRowsOfOwner =
    "SELECT `from_username`,`from_userid`,`stamp`,`message`,`filename`,`to_owner`,`id` FROM `chat` "
    "WHERE `id` > ? AND (`to_owner` = '' OR `to_owner` = ? OR `from_username` = ?) ORDER BY `id` LIMIT ?";
// The same for the league office, which sees every row: the id and the limit.
inline constexpr const char* kSqlChatRowsAll =
    "SELECT `from_username`,`from_userid`,`stamp`,`message`,`filename`,`to_owner`,`id` FROM `chat` "
    "WHERE `id` > ? ORDER BY `id` LIMIT ?";
inline constexpr const char* kSqlChatPresenceTouch =
    "REPLACE INTO chat_presence (username,last_seen,area,status) VALUES (?,NOW(),'CHAT','ONLINE');";
inline constexpr const char* kSqlChatOnlineCount =
    "SELECT COUNT(*) FROM chat_presence WHERE last_seen >= DATE_SUB(NOW(),INTERVAL 15 MINUTE)";
inline constexpr const char* kSqlChatInsert =
    "INSERT INTO `chat`(`from_userid`,`from_username`,`to_owner`,`stamp`,`message`,`file`,`filename`) "
    "VALUES (?,?,?,?,?,NULL,?);";
inline constexpr const char* kSqlLastInsertId = "SELECT LAST_INSERT_ID();";

// ---- Trades (server/tradescan.cpp, server/tradeoffers.cpp) ----------------------------

// The league's newest result set (the commissioner's stamp): the alias.
inline constexpr const char* kSqlCommishStamp =
    "SELECT `stamp` FROM `stamps` WHERE `league` = ? and `username` = 'commish';";
// The offers of a league the owner may see; the message travels as
// hexadecimal digits, it may hold any character. Binds the alias.
inline constexpr const char* kSqlTradeScanRows =
    "SELECT `toTeam`,`fromTeam`,`id`,`updated`,HEX(COALESCE(`msg`,'')),`tradeStr` FROM `trades8` WHERE `league` = ?;";
inline constexpr const char* kSqlTradeMarkSeen = "UPDATE `trades8` SET `updated` = 0 WHERE `id` = ?;";
// A new offer: league, to, from, stamp, trade string, lgown, note, values from and to.
inline constexpr const char* kSqlTradeInsert =
    "INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,"
    "`lgown`,`msg`,`tradeValFrom`,`tradeValTo`,`tradeValVer`) VALUES (?,?,?,?,2,?,?,?,?,?,1);";

// ---- Uploads of queued files (server/upload.cpp) -----------------------------------

// The row of one queued file: league, owner's name, code, team.
inline constexpr const char* kSqlUploadFindRow =
    "SELECT `id` FROM `blobs` WHERE `lg` = ? and `username` = ? and `typ` = ? and `tm` = ?;";
// Each write of a file is one statement that carries the file's bytes, bound
// first: the row holds the whole file from that statement on, never an empty
// or a part of one (the server applies a statement whole or not at all).
// A new row: the bytes, owner's name, team, league, code, file name, created at.
inline constexpr const char* kSqlUploadInsertRow =
    "INSERT INTO `blobs`(`data1`,`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`name2`,"
    "`data2`,`created_at`) VALUES (?,?,?,?,?,'',?,'NULL','NULL',?);";
// The owner's row again, replaced whole: the bytes, file name, id.
inline constexpr const char* kSqlUploadStoreRow = "UPDATE `blobs` SET `data1` = ?, `name1` = ? WHERE `id` = ?;";
// The stored size, read back to verify the upload: the id.
inline constexpr const char* kSqlUploadStoredSize = "SELECT `size1` FROM `blobs` WHERE `id` = ?;";
// One record of an upload batch: owner's name, league, team, result set,
// code, file name, result, stage, detail.
inline constexpr const char* kSqlSendAuditInsert =
    "INSERT INTO `send_audit`(`username`,`league`,`team`,`packet`,`code`,`filename`,`result`,`stage`,"
    "`detail`) VALUES (?,?,?,?,?,?,?,?,?);";

// The account's own records of old batches, once a run: a success after 30
// days, a failure after 180. Binds the account's name, which leads the index
// the rows are found by.
inline constexpr const char* kSqlSendAuditPurge =
    "DELETE FROM `send_audit` WHERE `username` = ? AND ((`result`='SUCCESS' AND `created_at`<DATE_SUB(NOW(),"
    "INTERVAL 30 DAY)) OR (`result`<>'SUCCESS' AND `created_at`<DATE_SUB(NOW(),INTERVAL 180 DAY)));";

// ---- Result download and its stamp (server/packetdownload.cpp, server/resultgetter.cpp)

// What the server offers for a league: the alias.
inline constexpr const char* kSqlPacketOffer = "SELECT `name1`,`rFlag`,`name2` FROM `blobs` WHERE `lg` = ? and `typ` = 'Z';";
inline constexpr const char* kSqlPacketData1 = "SELECT `data1` FROM `blobs` WHERE `lg` = ? and `typ` = 'Z';";
inline constexpr const char* kSqlPacketData2 = "SELECT `data2` FROM `blobs` WHERE `lg` = ? and `typ` = 'Z';";
// The owner's stamp of a league: alias and owner's name.
inline constexpr const char* kSqlStampFind = "SELECT `id` FROM `stamps` WHERE `league` = ? and `username` = ?;";
// owner's name, result set, alias
inline constexpr const char* kSqlStampInsert = "INSERT INTO `stamps`(`username`,`stamp`,`league`) VALUES (?,?,?);";
// result set, alias, owner's name
inline constexpr const char* kSqlStampUpdate = "UPDATE `stamps` SET `stamp` = ? WHERE `league` = ? and `username` = ?;";

// ---- Login record (server/loginrecord.cpp) and join requests (server/join.cpp) -----

// user id, owner's name, when, where
inline constexpr const char* kSqlLoginMonitorInsert =
    "INSERT INTO `monitor` (`userid`,`username`,`event`,`when`,`data`) VALUES (?,?,'Login',?,?);";
inline constexpr const char* kSqlLoginLogInsert = "INSERT INTO `log`(`data`) VALUES (?);";
// The owner's latest join request: the user id.
inline constexpr const char* kSqlJoinLatest =
    "SELECT `Password`,`Action`,`installStr` FROM `join` WHERE `userid` = ? ORDER BY `id` DESC LIMIT 1;";
// user id, owner's name, token, e-mail, league, team name, adoption
inline constexpr const char* kSqlJoinInsert =
    "INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,"
    "`Action`,`Message`,`DATE`,`Adoption`,`installStr`) "
    "VALUES (?,?,?,?,?,?,'Pending','Waiting for response from server...',NULL,?,'');";
// A request's progress: the token.
inline constexpr const char* kSqlJoinStatus =
    "SELECT `username`,`Action`,`League`,`TeamName`,`installStr`,`Message` FROM `join` WHERE `Password` = ?;";
inline constexpr const char* kSqlJoinDeleteByToken = "DELETE FROM `join` WHERE `Password` = ?;";
