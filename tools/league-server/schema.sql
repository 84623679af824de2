-- The league database: the tables live in hlx8_data, which only the league
-- office and its hosts reach; owners' accounts reach hlx8, whose views carry
-- the tables' names and show each owner the league's shared rows and its own,
-- and whose writes are checked row by row by the tables' triggers.
-- Loaded by tools/league-server/start (after CREATE DATABASE hlx8; USE hlx8).
-- Files travel as BLOB columns of up to one 64 MB packet, hence LONGBLOB.
-- Rows the client inserts with an id of 0 get the next number of the table
-- (the server runs without NO_AUTO_VALUE_ON_ZERO). The tables an owner
-- inserts into number their rows as BIGINT, and the server takes a number
-- for a row only as the row goes in (innodb_autoinc_lock_mode=0, set by
-- tools/league-server/start): a statement refused whole takes no number but
-- those of the rows it wrote before its refusal, so no owner's statement can
-- run a table's counter to its end and stop everyone's inserts.

SET NAMES utf8mb4;
CREATE DATABASE IF NOT EXISTS hlx8_data CHARACTER SET utf8mb4;
USE hlx8_data;

-- One row per franchise of a hosted league: the owner's account, the league, the team, its league password and
-- city, and the owner's release request. Read by position (SELECT *), so the leading row key and the columns from
-- `userid` to `suffix` keep this physical order.
CREATE TABLE `property` (
  `id`              INT NOT NULL AUTO_INCREMENT,
  `userid`          INT NOT NULL DEFAULT 0,            -- owner's account; 0 for a franchise no account owns
  `lgid`            INT NOT NULL DEFAULT 0,            -- league number
  `lg`              VARCHAR(64) NOT NULL DEFAULT '',   -- league name; "Custom..." for a custom league
  `alias`           VARCHAR(64) NOT NULL DEFAULT '',   -- league alias: folder name and server key
  `tm`              INT NOT NULL DEFAULT 0,            -- team number
  `pass`            VARCHAR(128) NOT NULL DEFAULT '',  -- the team's league password, kept as a salted hash
  `tmname`          VARCHAR(64) NOT NULL DEFAULT '',   -- team name
  `tmlong`          VARCHAR(128) NOT NULL DEFAULT '',  -- team name as the franchise list shows it
  `loc`             VARCHAR(64) NOT NULL DEFAULT '',   -- division
  `park`            VARCHAR(128) NOT NULL DEFAULT '',  -- home park
  `prefix`          VARCHAR(64) NOT NULL DEFAULT '',   -- city prefix
  `suffix`          VARCHAR(64) NOT NULL DEFAULT '',   -- city suffix
  `remove_request`  INT NOT NULL DEFAULT 0,            -- 1 while the owner asks to release the franchise
  `remove_userid`   INT NOT NULL DEFAULT 0,            -- the releasing owner, until the uninstall clears it
  `updated_by_host` VARCHAR(64) NOT NULL DEFAULT '',
  `updated_at`      DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  -- 1 on the franchise the custom host made for the owner of a custom league it built: that owner holds every team
  -- of the league that no franchise row of another account names (never shown to owners)
  `custom_league`   TINYINT NOT NULL DEFAULT 0,
  PRIMARY KEY (`id`),
  KEY `property_alias_user` (`alias`, `userid`),
  KEY `property_user` (`userid`),
  KEY `property_lg_user` (`lg`, `userid`),
  -- No index holds the release columns (`remove_request`, `remove_userid`): an owner's release request then
  -- changes its franchise's row alone, so it waits on another session's lock of the row but never meets it
  -- in a deadlock (a locking read that reached the row through an index of the release columns would hold that
  -- index's entry, which the request must change, while waiting for the row the request holds). The office's
  -- and the client's reads of a league's marks go through `property_alias_user`.
  KEY `property_lgid` (`lgid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Activity record: logins, league installations and failures, one row an event.
CREATE TABLE `monitor` (
  `id`       BIGINT NOT NULL AUTO_INCREMENT,
  `userid`   INT NOT NULL DEFAULT 0,
  `username` VARCHAR(64) NOT NULL DEFAULT '',
  `event`    VARCHAR(255) NOT NULL DEFAULT '',      -- 'Login', alias + " installed.", 'Custom League Installed', ...
  `when`     VARCHAR(32) NOT NULL DEFAULT '',       -- client's local time, MM-DD-YYYY hh:mm:ss
  `data`     TEXT NULL,                             -- where the owner is, or nothing
  PRIMARY KEY (`id`),
  KEY `monitor_user` (`userid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Readable login lines ("... logged in on MM-DD at hh:mm via ..."), each with
-- the account that wrote it (set by the server, whatever the writer sends).
CREATE TABLE `log` (
  `id`      BIGINT NOT NULL AUTO_INCREMENT,
  `data`    TEXT NULL,
  `account` VARCHAR(80) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Stored files: owners' uploads (codes C, D, B, L, P, E, N), each league's result packet ('Z'), the league and
-- all-leagues records files ('Y', 'Y1') and the historical team table (name1 'Teams.csv').
-- Uploads find their row by lg, username, typ and tm, then update it by id.
CREATE TABLE `blobs` (
  `id`         BIGINT NOT NULL AUTO_INCREMENT,
  `username`   VARCHAR(64) COLLATE utf8mb4_bin NULL,  -- compared byte for byte with the owner's account
  `tm`         INT NULL,
  `lg`         VARCHAR(64) NULL,
  `typ`        VARCHAR(8) NOT NULL DEFAULT '',
  `rFlag`      VARCHAR(8) NOT NULL DEFAULT '0',     -- 'Z' rows: 1 when a championship and a rollover set both wait; uploads write ''
  `name1`      VARCHAR(255) NULL,
  `data1`      LONGBLOB NULL,
  `name2`      VARCHAR(255) NULL,
  `data2`      LONGBLOB NULL,
  `size1`      BIGINT AS (OCTET_LENGTH(`data1`)) STORED,  -- byte length of data1, kept by the server
  `created_at` DATETIME NULL,                            -- written by the client
  `updated_at` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  `stored`     BIGINT NOT NULL DEFAULT 0,                -- what the row counts against its owner's storage, kept by the server
  `one_file`   VARCHAR(64) COLLATE utf8mb4_bin NULL,     -- the owner's name on a row an owner wrote (NULL on the office's
                                                         -- and the hosts'), kept by the server: one row a team and code
  PRIMARY KEY (`id`),
  KEY `blobs_upload` (`lg`, `username`, `typ`, `tm`),
  UNIQUE KEY `blobs_one_file` (`lg`, `typ`, `tm`, `one_file`),
  KEY `blobs_typ` (`typ`, `lg`),
  KEY `blobs_name1` (`name1`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One row per upload batch: which files of which league went up, and whether they were recorded and verified.
CREATE TABLE `send_audit` (
  `id`         BIGINT NOT NULL AUTO_INCREMENT,
  `username`   VARCHAR(64) COLLATE utf8mb4_bin NOT NULL DEFAULT '',
  `league`     VARCHAR(64) NOT NULL DEFAULT '',
  `team`       INT NOT NULL DEFAULT 0,
  `packet`     VARCHAR(32) NOT NULL DEFAULT '',     -- the loaded result-set id
  `code`       VARCHAR(8) NOT NULL DEFAULT '',
  `filename`   VARCHAR(255) NOT NULL DEFAULT '',
  `result`     VARCHAR(16) NOT NULL DEFAULT '',     -- "SUCCESS" or "FAIL"
  `stage`      VARCHAR(32) NOT NULL DEFAULT '',
  `detail`     TEXT NULL,
  `created_at` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (`id`),
  KEY `send_audit_age` (`result`, `created_at`),
  KEY `send_audit_user` (`username`, `result`, `created_at`)  -- an owner's purge of its old records
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The result set each account last downloaded per league; the 'commish' row holds the league's newest result set.
CREATE TABLE `stamps` (
  `id`       BIGINT NOT NULL AUTO_INCREMENT,
  `username` VARCHAR(64) COLLATE utf8mb4_bin NOT NULL DEFAULT '',
  `stamp`    VARCHAR(32) NOT NULL DEFAULT '',       -- result-set id, such as 2026.45
  `league`   VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  UNIQUE KEY `stamps_league_user` (`league`, `username`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Trade offers between owners, one row an offer with its trade string and the note to the recipient.
CREATE TABLE `trades8` (
  `id`           BIGINT NOT NULL AUTO_INCREMENT,
  `league`       VARCHAR(64) NOT NULL DEFAULT '',
  `toTeam`       INT NOT NULL DEFAULT 0,
  `fromTeam`     INT NOT NULL DEFAULT 0,
  `stamp`        VARCHAR(32) NOT NULL DEFAULT '',   -- result-set id the offer was made from
  `updated`      INT NOT NULL DEFAULT 0,            -- 2 new offer, 1 status changed, 0 seen
  `tradeStr`     TEXT NULL,
  `lgown`        INT NOT NULL DEFAULT 0,            -- 1 when the recipient is league-owned or the league is custom
  `msg`          TEXT NULL,
  `tradeValFrom` INT NOT NULL DEFAULT 0,
  `tradeValTo`   INT NOT NULL DEFAULT 0,
  `tradeValVer`  INT NOT NULL DEFAULT 0,
  `sender`       VARCHAR(80) COLLATE utf8mb4_bin NULL,  -- the owner's account that wrote the offer (NULL: the office's),
                                                        -- kept by the server: what the account adds is counted by it
  PRIMARY KEY (`id`),
  KEY `trades8_league` (`league`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Published module builds, one row per major version: "module=build" fields joined by ":".
CREATE TABLE `version` (
  `major_version` INT NOT NULL,
  `version`       VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`major_version`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Team logos (PNG) uploaded by owners; the newest row (highest id) of a team is its logo.
CREATE TABLE `logos` (
  `id`         BIGINT NOT NULL AUTO_INCREMENT,
  `league`     VARCHAR(64) NOT NULL DEFAULT '',
  `team`       INT NOT NULL DEFAULT 0,
  `name`       VARCHAR(255) NOT NULL DEFAULT '',
  `file`       LONGBLOB NULL,
  `updated_at` DATETIME(6) NOT NULL DEFAULT CURRENT_TIMESTAMP(6) ON UPDATE CURRENT_TIMESTAMP(6),
  `one_logo`   TINYINT NULL,                         -- 1 on a row an owner wrote (NULL on the office's), kept by the
                                                     -- server: a team has one row an owner wrote, whatever races
  `stored_by`  VARCHAR(80) COLLATE utf8mb4_bin NULL, -- the owner whose storage the picture counts against (the last
                                                     -- to write it; NULL: the office's), kept by the server
  PRIMARY KEY (`id`),
  KEY `logos_team` (`league`, `team`),
  UNIQUE KEY `logos_one_logo` (`league`, `team`, `one_logo`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Texts of a few controls that the server supplies, by window and control name.
CREATE TABLE `language` (
  `id`      INT NOT NULL AUTO_INCREMENT,
  `form`    VARCHAR(32) NOT NULL DEFAULT '',
  `control` VARCHAR(64) NOT NULL DEFAULT '',
  `text`    TEXT NULL,
  PRIMARY KEY (`id`),
  UNIQUE KEY `language_form_control` (`form`, `control`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Custom league requests: the blueprint the designer sent, the builder's progress and the simulation session.
CREATE TABLE `custom` (
  `id`            BIGINT NOT NULL AUTO_INCREMENT,
  `userid`        INT NOT NULL DEFAULT 0,
  `username`      VARCHAR(64) NOT NULL DEFAULT '',
  `pass_code`     VARCHAR(32) NOT NULL DEFAULT '',  -- the request's pass code, decimal text
  `action`        VARCHAR(16) NOT NULL DEFAULT '',  -- Pending, Processing, Completed, Problem
  `league`        VARCHAR(64) NOT NULL DEFAULT '',  -- "Custom_" + user part + "-" + number
  `lg_alias`      VARCHAR(64) NOT NULL DEFAULT '',
  `init`          MEDIUMTEXT NULL,                  -- layout, schedule, limits and teams
  `init_advanced` MEDIUMTEXT NULL,                  -- custom-designed teams, one line a slot
  `message`       TEXT NULL,                        -- builder's progress, later the newest result-set id
  `status`        VARCHAR(32) NULL,                 -- 'Active' after a reset, 'Inactive' when the season is over
  `sess_code`     VARCHAR(4) NULL,                  -- W, P, F, X, R, RC, RF, D
  `sess_start`    VARCHAR(64) NULL,
  `sess_stop`     VARCHAR(64) NULL,
  `sess_rpl`      VARCHAR(16) NULL,
  `install_code`  VARCHAR(64) NULL,
  `env_lg`        INT NOT NULL DEFAULT 0,
  `env_yr`        INT NOT NULL DEFAULT 0,
  `dh`            VARCHAR(1) NOT NULL DEFAULT 'N',
  `challenge`     INT NOT NULL DEFAULT 0,
  `ai`            INT NOT NULL DEFAULT 0,
  `my_team`       INT NOT NULL DEFAULT 1,
  `claimed`       VARCHAR(128) NULL,                -- claim tag of the simulation host
  `built_lgid`    INT NOT NULL DEFAULT 0,           -- the `league` row the host built for this request; 0 before it
                                                    -- is built and again once the host has removed that league
  `pending_owner` INT NULL,                         -- the owner's user id while its own request waits (Pending),
                                                    -- kept by the triggers: one waiting request an owner
  `built_at`      DATETIME NULL,                    -- when the host finished building the league (server's clock);
                                                    -- kept after a termination: the builds of a day are counted by it
  PRIMARY KEY (`id`),
  UNIQUE KEY `custom_one_pending` (`pending_owner`),
  KEY `custom_pass_code` (`pass_code`),
  KEY `custom_lg_alias` (`lg_alias`),
  KEY `custom_league` (`league`),
  KEY `custom_action` (`action`),
  KEY `custom_built` (`userid`, `built_at`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Requests to join a hosted league, keyed by the request token, with the host's progress and hand-over text.
CREATE TABLE `join` (
  `id`         BIGINT NOT NULL AUTO_INCREMENT,
  `userid`     INT NOT NULL DEFAULT 0,
  `username`   VARCHAR(64) NOT NULL DEFAULT '',
  `Password`   VARCHAR(32) NOT NULL DEFAULT '',     -- 20-digit request token (leading zeros kept)
  `email`      VARCHAR(255) NOT NULL DEFAULT '',
  `League`     VARCHAR(64) NOT NULL DEFAULT '',
  `TeamName`   VARCHAR(64) NOT NULL DEFAULT '',
  `Action`     VARCHAR(16) NOT NULL DEFAULT '',     -- Pending, Processing, Completed, Problem
  `Message`    TEXT NULL,
  `DATE`       DATETIME NULL,
  `Adoption`   VARCHAR(128) NOT NULL DEFAULT '',
  `installStr` TEXT NULL,                           -- "PASS|install code|alias", or a text holding "FAIL"
  `claimed`    VARCHAR(128) NULL,
  PRIMARY KEY (`id`),
  KEY `join_user` (`userid`),
  KEY `join_token` (`Password`),
  KEY `join_user_league` (`username`, `League`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- State of each simulation host: BUSY, OFFLINE or ready.
CREATE TABLE `host_status` (
  `host`   VARCHAR(128) NOT NULL,
  `status` VARCHAR(32) NOT NULL DEFAULT '',
  PRIMARY KEY (`host`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Portal banners of the launcher: picture, caption, date window and order.
CREATE TABLE `portal` (
  `portal_id`     INT NOT NULL AUTO_INCREMENT,
  `image_file`    VARCHAR(255) NOT NULL DEFAULT '',
  `caption`       VARCHAR(255) NOT NULL DEFAULT '',
  `active`        TINYINT NOT NULL DEFAULT 1,
  `start_date`    DATE NULL,
  `end_date`      DATE NULL,
  `portal_type`   VARCHAR(16) NOT NULL DEFAULT '',  -- PROMO, NOTICE, TOURNAMENT, MONTHLY, LEAGUE
  `display_order` INT NOT NULL DEFAULT 0,
  PRIMARY KEY (`portal_id`),
  KEY `portal_active` (`active`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The day's message ("on tap"), per host; the 'SYSTEM' row greets owners in the launcher.
CREATE TABLE `today8` (
  `host`   VARCHAR(64) NOT NULL,
  `on_tap` TEXT NULL,
  PRIMARY KEY (`host`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Owner accounts: user id, user name, e-mail, install code and the league office's private message.
CREATE TABLE `member` (
  `id`           INT NOT NULL AUTO_INCREMENT,
  `userid`       INT NOT NULL DEFAULT 0,
  `username`     VARCHAR(64) NOT NULL DEFAULT '',
  `email`        VARCHAR(255) NOT NULL DEFAULT '',
  `install_code` VARCHAR(64) NOT NULL DEFAULT '',
  `message`      TEXT NULL,                          -- "R" once read, empty for none
  PRIMARY KEY (`id`),
  UNIQUE KEY `member_userid` (`userid`),
  UNIQUE KEY `member_username` (`username`),
  KEY `member_install_code` (`install_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Hosted leagues and their charter: AI level, pace, draft, rosters and rules; private leagues open with a code.
CREATE TABLE `league` (
  `id`          INT NOT NULL AUTO_INCREMENT,
  `lgnm`        VARCHAR(64) NOT NULL DEFAULT '',     -- league name (the alias of a hosted league)
  `ai_level`    VARCHAR(8) NOT NULL DEFAULT '0',     -- 0 Traditional, 1 Competitive, 2 Ambitious, 3 Expert
  `status`      VARCHAR(64) NOT NULL DEFAULT '',
  `days`        VARCHAR(64) NOT NULL DEFAULT '',     -- pace
  `draft`       VARCHAR(64) NOT NULL DEFAULT '',
  `aux`         VARCHAR(64) NOT NULL DEFAULT '',     -- reserve
  `sched`       VARCHAR(64) NOT NULL DEFAULT '',
  `p_ros`       VARCHAR(16) NOT NULL DEFAULT '',     -- pitchers on the roster
  `b_ros`       VARCHAR(16) NOT NULL DEFAULT '',     -- batters on the roster
  `sd`          VARCHAR(16) NOT NULL DEFAULT '',     -- supplemental draft
  `tdp`         VARCHAR(16) NOT NULL DEFAULT '',     -- trade deadline
  `dh`          VARCHAR(16) NOT NULL DEFAULT '',
  `car`         VARCHAR(16) NOT NULL DEFAULT '',     -- career mode
  `divs`        VARCHAR(16) NOT NULL DEFAULT '',
  `tms`         VARCHAR(16) NOT NULL DEFAULT '',
  `is_private`  TINYINT NOT NULL DEFAULT 0,
  `unlock_code` VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  UNIQUE KEY `league_lgnm` (`lgnm`),
  KEY `league_private` (`is_private`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The private leagues each owner has opened with its unlock code (league_unlock), with the code as it was then: a
-- join request for a private league needs a row here whose code is still the league's.
-- Releases the league completed: the owner whose franchise went back to the
-- league at the owner's own request (property_bu writes it when a franchise
-- carrying its owner's release mark leaves that owner). It outlives every
-- later hand-over of the franchise, so that the owner's client tells the
-- release done whenever it next loads the league; that client deletes it.
CREATE TABLE `release_done` (
  `alias`   VARCHAR(64) NOT NULL,
  `userid`  INT NOT NULL,
  `team`    INT NOT NULL DEFAULT 0,
  `done_at` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (`alias`, `userid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE `unlocked` (
  `userid` INT NOT NULL,
  `league` VARCHAR(64) NOT NULL,
  `code`   VARCHAR(64) NOT NULL DEFAULT '',
  `at`     DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (`userid`, `league`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Each owner's wrong unlock codes since `since` (league_unlock counts them and refuses more than it allows).
-- Aria, which keeps no transaction: a count once written stays, whatever the owner's statement or transaction
-- does after it (an error, a ROLLBACK). `since` is a second of the server's own clock
-- (UNIX_TIMESTAMP(SYSDATE()), which neither the session's timestamp nor its time zone moves).
CREATE TABLE `unlock_tries` (
  `userid`   INT NOT NULL,
  `failures` INT NOT NULL DEFAULT 0,
  `since`    BIGINT NOT NULL DEFAULT 0,
  PRIMARY KEY (`userid`)
) ENGINE=Aria DEFAULT CHARSET=utf8mb4;

-- What the lock guard (owner_lock_guard) did: each owner's session it ended, and each step of a turn that
-- failed, one row an event; the office reads it (hlx8.lock_guard_log). A failure that repeats with the same text
-- counts up `times` of its row instead of filling the table.
CREATE TABLE `lock_guard_log` (
  `id`         BIGINT NOT NULL AUTO_INCREMENT,
  `at`         DATETIME(3) NOT NULL DEFAULT CURRENT_TIMESTAMP(3),  -- the server's clock (UTC)
  `action`     VARCHAR(16) NOT NULL DEFAULT '',     -- 'ended', 'failed', 'held' (a transaction that no session
                                                    -- holds keeps a lock others wait for: the hosts end it),
                                                    -- 'barred' (the account may not sign in: `waited_ms` is
                                                    -- for how long) or 'let in' (it may again)
  `reason`     VARCHAR(32) NOT NULL DEFAULT '',     -- 'row lock', 'row lock queue', 'row lock again',
                                                    -- 'unlock table', 'statement time',
                                                    -- 'unlock table queue', 'transaction time',
                                                    -- 'prepared statements', 'connections',
                                                    -- 'memory', 'prepared XA'; for a failure the step
  `connection` BIGINT NULL,                         -- the session ended
  `account`    VARCHAR(80) NULL,                    -- its owner's account
  `held_up`    BIGINT NULL,                         -- the session it held up longest (NULL: the guard's own probe)
  `waited_ms`  BIGINT NULL,                         -- how long that one had waited, or the statement had run
  `state`      VARCHAR(64) NULL,                    -- what the ended session was doing (its command and state)
  `detail`     TEXT NULL,                           -- a failure's error
  `times`      INT NOT NULL DEFAULT 1,
  PRIMARY KEY (`id`),
  KEY `lock_guard_log_action` (`action`, `reason`, `at`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The lock guard's turn: the session of the turn that runs (0 when none does) and when it began. The server
-- starts its event each second whether or not the last turn has ended; a turn that finds another running
-- (begun less than a minute ago: a turn lasts ten seconds at most, and a turn cut off by a restart left its
-- session here) leaves the work to it. The guard's own row: no owner reads or locks it.
CREATE TABLE `lock_guard_turn` (
  `id`      TINYINT NOT NULL,
  `conn`    BIGINT UNSIGNED NOT NULL DEFAULT 0,
  `started` DATETIME(3) NULL,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
INSERT INTO `lock_guard_turn` (`id`) VALUES (1);

-- The owners' accounts the lock guard has barred from signing in, and until when (owner_bar): the guard
-- locks the account and lets it in again at the next turn past `until` (owner_bars_lift).
CREATE TABLE `owner_bars` (
  `account` VARCHAR(80) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NOT NULL,
  `until`   DATETIME(3) NOT NULL,
  `reason`  VARCHAR(32) NOT NULL,
  PRIMARY KEY (`account`),
  KEY `owner_bars_until` (`until`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The marks by which a reader of the engine's lock waits knows the list it read was made after it asked
-- (lock_waits_snapshot): written in a transaction that is rolled back, so the table stays empty.
CREATE TABLE `lock_guard_marks` (
  `conn` BIGINT UNSIGNED NOT NULL,
  `n`    INT NOT NULL,
  PRIMARY KEY (`conn`, `n`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The transactions the lock guard has seen holding a table's number lock (AUTO_INC) that others wait for, and
-- since when: that lock goes with the end of the statement that took it (a sign-in's insert holds it for
-- milliseconds), so the guard takes its holder for one holding others up only once it has held the lock two
-- seconds by the guard's own sightings. A row goes once its transaction no longer holds the lock that others
-- wait for. The guard's own rows: no owner reads or writes them.
CREATE TABLE `lock_guard_autoinc` (
  `trx_id` VARCHAR(32) NOT NULL,
  `conn`   BIGINT UNSIGNED NOT NULL,
  `since`  DATETIME(3) NOT NULL,
  PRIMARY KEY (`trx_id`)
) ENGINE=MEMORY DEFAULT CHARSET=utf8mb4;

-- What each account stores on the server beyond its own team files, in bytes: its chat attachments and its
-- uploads other than its team files (owner_storage_add, kept by the triggers of `chat` and `blobs`).
CREATE TABLE `owner_storage` (
  `name`  VARCHAR(80) NOT NULL,
  `bytes` BIGINT NOT NULL DEFAULT 0,
  PRIMARY KEY (`name`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- What each owner has added to the league's rows of text (chat messages, login lines, activity records, upload
-- records, offers, result-set stamps, join and custom league requests; owner_adds, kept by their triggers): the rows
-- and bytes it added within the hour that began at `since` (a second of the server's own clock), and the bytes of
-- its rows the server holds now, which go down as rows are removed, by whoever removes them.
CREATE TABLE `owner_adds` (
  `name`  VARCHAR(80) NOT NULL,
  `since` BIGINT NOT NULL DEFAULT 0,
  `rows`  INT NOT NULL DEFAULT 0,
  `bytes` BIGINT NOT NULL DEFAULT 0,
  `held`  BIGINT NOT NULL DEFAULT 0,
  PRIMARY KEY (`name`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

-- Profile of each ownerless franchise: featured batters and pitchers, home park, record and adoption incentive.
CREATE TABLE `orphans` (
  `lg`       VARCHAR(64) NOT NULL,
  `tm`       INT NOT NULL,
  `batters`  TEXT NULL,
  `pitchers` TEXT NULL,
  `park`     VARCHAR(255) NULL,
  `pedigree` VARCHAR(255) NULL,
  PRIMARY KEY (`lg`, `tm`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Chat messages among owners and the league office, with their attachments.
CREATE TABLE `chat` (
  `id`            BIGINT NOT NULL AUTO_INCREMENT,
  `from_username` VARCHAR(64) COLLATE utf8mb4_bin NOT NULL DEFAULT '',
  `from_userid`   INT NOT NULL DEFAULT 0,
  `to_owner`      VARCHAR(64) COLLATE utf8mb4_bin NOT NULL DEFAULT '',  -- empty for the Lobby, "TECH SUPPORT", or one owner
  `stamp`         VARCHAR(32) NOT NULL DEFAULT '',  -- sender's local time, MM-DD-YYYY HH:MM:SS
  `message`       TEXT NULL,
  `file`          LONGBLOB NULL,
  `filename`      VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  KEY `chat_attachment` (`filename`, `from_userid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Who has the chat window open: one row an owner, replaced at every poll.
CREATE TABLE `chat_presence` (
  `username`  VARCHAR(64) NOT NULL,
  `last_seen` DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `area`      VARCHAR(16) NOT NULL DEFAULT '',
  `status`    VARCHAR(16) NOT NULL DEFAULT '',
  PRIMARY KEY (`username`),
  KEY `chat_presence_seen` (`last_seen`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Champion banner of each league: title and champion joined by ":".
CREATE TABLE `banners` (
  `lgflag` VARCHAR(64) NOT NULL,
  `txt`    VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`lgflag`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The season's earlier result sets of each league: the result packet and the box score set of every sim event.
CREATE TABLE `archive8` (
  `id`          INT NOT NULL AUTO_INCREMENT,
  `league`      VARCHAR(64) NOT NULL DEFAULT '',
  `packet_name` VARCHAR(255) NOT NULL DEFAULT '',
  `box_name`    VARCHAR(255) NOT NULL DEFAULT '',
  `packet_blob` LONGBLOB NULL,
  `box_blob`    LONGBLOB NULL,
  PRIMARY KEY (`id`),
  KEY `archive8_league` (`league`),
  KEY `archive8_packet` (`packet_name`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The league wire: news items of a league, team 0 for league-wide items.
CREATE TABLE `sim_daily` (
  `id`     INT NOT NULL AUTO_INCREMENT,
  `league` VARCHAR(64) NOT NULL DEFAULT '',
  `team`   INT NOT NULL DEFAULT 0,
  `stamp`  DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  `item`   TEXT NULL,
  PRIMARY KEY (`id`),
  KEY `sim_daily_league` (`league`, `team`, `stamp`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Player biographies by league player number; grave accents stand for quotes.
CREATE TABLE `bios` (
  `pid` INT NOT NULL,                               -- asked for as text with a leading blank; a number matches it
  `bio` MEDIUMTEXT NULL,
  PRIMARY KEY (`pid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- ---------------------------------------------------------------------------
-- Who is who. A database account is an owner's (with the owner's user id) or
-- the league office's (staff); an account that is neither reaches only what
-- the league shows to all. The name is the one the session signed in with.
CREATE TABLE `account` (
  `name`   VARCHAR(80) NOT NULL,
  `userid` INT NOT NULL DEFAULT 0,
  `staff`  TINYINT NOT NULL DEFAULT 0,
  PRIMARY KEY (`name`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;

INSERT INTO `account` (`name`, `userid`, `staff`) VALUES ('root', 0, 1), ('hlx_admin', 0, 1);

-- The server's metadata locks (information_schema.METADATA_LOCK_INFO), by which the lock guard finds the
-- statements that hold the table of unlock counts.
INSTALL PLUGIN IF NOT EXISTS METADATA_LOCK_INFO SONAME 'metadata_lock_info';

-- No anonymous accounts: a session's name is always the account it signed in to.
DELETE FROM mysql.global_priv WHERE `User` = '';
FLUSH PRIVILEGES;

DELIMITER //

-- The account name of this session (USER() keeps the signed-in name inside
-- views and triggers, where CURRENT_USER() names their definer).
CREATE FUNCTION session_account() RETURNS VARCHAR(80) CHARSET utf8mb4 COLLATE utf8mb4_bin
  NOT DETERMINISTIC READS SQL DATA
  RETURN SUBSTRING_INDEX(USER(), '@', 1)//

-- The functions below compare the account's name with USER()'s own text, not
-- through session_account(): a stored function in a filter is read for every
-- row, while this reads the one account by its key.
--
-- Every read that a check of a write makes (the triggers and every routine
-- they call, league_unlock) is a locking read (LOCK IN SHARE MODE): it reads
-- the row as last committed, and waits for a row another session has
-- written and not yet committed, whatever the isolation of the writer's
-- transaction. An owner sets that for its next transaction alone (SET
-- TRANSACTION ISOLATION LEVEL READ UNCOMMITTED), which no variable a
-- trigger reads shows; a plain read at that level would see rows the office
-- or a host has written and may yet roll back (a franchise handed over and
-- not committed would make the owner's offer, answer or logo of that team
-- look its own). At the server's own level (REPEATABLE READ) the engine
-- takes these reads as locking reads already, so the clause changes nothing
-- there. The views read without locks: they call viewer_is_staff(),
-- viewer_id() and viewer_name() below (or read session_owner), so that an
-- owner's reads, in a transaction it keeps open or not, lock nothing.

-- 1 for a league office session.
CREATE FUNCTION is_staff() RETURNS TINYINT NOT DETERMINISTIC READS SQL DATA
  RETURN EXISTS (SELECT 1 FROM `account` WHERE `name` = SUBSTRING_INDEX(USER(), '@', 1) AND `staff` = 1 LOCK IN SHARE MODE)//

-- The user id of this session's owner; NULL for any other session.
CREATE FUNCTION owner_id() RETURNS INT NOT DETERMINISTIC READS SQL DATA
  RETURN (SELECT `userid` FROM `account` WHERE `name` = SUBSTRING_INDEX(USER(), '@', 1) AND `staff` = 0 AND `userid` > 0 LOCK IN SHARE MODE)//

-- The owner's account name; NULL for any other session.
CREATE FUNCTION owner_name() RETURNS VARCHAR(80) CHARSET utf8mb4 COLLATE utf8mb4_bin
  NOT DETERMINISTIC READS SQL DATA
  RETURN (SELECT `name` FROM `account` WHERE `name` = SUBSTRING_INDEX(USER(), '@', 1) AND `staff` = 0 AND `userid` > 0 LOCK IN SHARE MODE)//

-- is_staff(), owner_id() and owner_name() for the views and the owners'
-- own reads: plain reads, which lock nothing.
CREATE FUNCTION viewer_is_staff() RETURNS TINYINT NOT DETERMINISTIC READS SQL DATA
  RETURN EXISTS (SELECT 1 FROM `account` WHERE `name` = SUBSTRING_INDEX(USER(), '@', 1) AND `staff` = 1)//

CREATE FUNCTION viewer_id() RETURNS INT NOT DETERMINISTIC READS SQL DATA
  RETURN (SELECT `userid` FROM `account` WHERE `name` = SUBSTRING_INDEX(USER(), '@', 1) AND `staff` = 0 AND `userid` > 0)//

CREATE FUNCTION viewer_name() RETURNS VARCHAR(80) CHARSET utf8mb4 COLLATE utf8mb4_bin
  NOT DETERMINISTIC READS SQL DATA
  RETURN (SELECT `name` FROM `account` WHERE `name` = SUBSTRING_INDEX(USER(), '@', 1) AND `staff` = 0 AND `userid` > 0)//

-- 1 when this session's owner holds team `a_team` of the league `a_alias` as
-- the owner of a custom league there: its franchise of the league is the one
-- the custom host made for it (`custom_league`), and no franchise row of
-- another account names the team.
CREATE FUNCTION custom_team(a_alias VARCHAR(64), a_team INT) RETURNS TINYINT NOT DETERMINISTIC READS SQL DATA
  RETURN EXISTS (SELECT 1 FROM `property` p WHERE p.`alias` = a_alias AND p.`userid` = owner_id() AND p.`custom_league` = 1 LOCK IN SHARE MODE)
     AND NOT EXISTS (SELECT 1 FROM `property` q WHERE q.`alias` = a_alias AND q.`tm` = a_team
                       AND NOT (q.`userid` <=> owner_id()) LOCK IN SHARE MODE)//

-- 1 when this session's owner holds team `a_team` of the league `a_alias`:
-- the team's franchise row is the owner's, or the team is one of its custom
-- league's (custom_team).
CREATE FUNCTION owns_team(a_alias VARCHAR(64), a_team INT) RETURNS TINYINT NOT DETERMINISTIC READS SQL DATA
  RETURN EXISTS (SELECT 1 FROM `property` p WHERE p.`alias` = a_alias AND p.`userid` = owner_id() AND p.`tm` = a_team LOCK IN SHARE MODE)
      OR custom_team(a_alias, a_team)//

-- The alias of a league as its franchise rows spell it, for an owner's row
-- that names the league in another letter case ("heritage" for
-- "Heritage"): the owner's rows carry the league's own name, as the office's
-- and the other owners' reads compare it. A name no franchise carries stays.
CREATE FUNCTION league_spelling(a_alias VARCHAR(64)) RETURNS VARCHAR(64) CHARSET utf8mb4
  NOT DETERMINISTIC READS SQL DATA
  RETURN COALESCE((SELECT p.`alias` FROM `property` p WHERE p.`alias` = a_alias ORDER BY p.`id` LIMIT 1 LOCK IN SHARE MODE), a_alias)//

-- Ends the statement: an owner's account wrote a row that is not its own.
CREATE PROCEDURE refuse(a_what VARCHAR(64))
BEGIN
  DECLARE msg VARCHAR(255) DEFAULT CONCAT('This account may not write ', a_what, ' that is not its own');
  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = msg;
END//

-- Ends the statement of an owner (any account that is not the league
-- office's) whose session has changed what the server's checks and its
-- numbering stand on; every trigger of an owner's write calls it first, so
-- the write is refused before any row of it is written:
-- - a transaction of more than one statement (START TRANSACTION, BEGIN,
--   autocommit off, XA): an owner's write is a statement of its own, as the
--   client writes it, so its checks read the rows as they are when it runs,
--   and no transaction of an owner holds a written row past its statement
--   (a prepared XA transaction that holds only reads holds no lock);
-- - auto_increment_increment, auto_increment_offset or insert_id other
--   than the server's: the server numbers an owner's rows, one after another;
-- - READ UNCOMMITTED: the checks read committed rows only.
CREATE PROCEDURE check_owner_session()
BEGIN
  IF @@session.in_transaction THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
      'An owner''s write is a statement of its own: none is taken inside a transaction (START TRANSACTION, autocommit off, XA)';
  END IF;
  IF @@session.auto_increment_increment <> 1 OR @@session.auto_increment_offset <> 1 OR @@session.insert_id <> 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
      'The server numbers an owner''s rows: a session that sets auto_increment_increment, auto_increment_offset or insert_id writes none';
  END IF;
  IF @@session.tx_isolation = 'READ-UNCOMMITTED' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
      'The server checks an owner''s write against committed rows: a session at READ UNCOMMITTED writes none';
  END IF;
END//

-- A team's league password as stored: "$s2$" salt "$" SHA-256 of the salt
-- followed by the password in capitals (the password matches without regard
-- to case), both in lower-case hex. An empty password stays empty.
CREATE FUNCTION password_hash(a_pass VARCHAR(128)) RETURNS VARCHAR(128) CHARSET utf8mb4
  NOT DETERMINISTIC NO SQL
BEGIN
  DECLARE salt CHAR(32);
  IF a_pass IS NULL OR a_pass = '' OR a_pass LIKE '$s2$%' THEN
    RETURN a_pass;
  END IF;
  SET salt = LOWER(HEX(RANDOM_BYTES(16)));
  RETURN CONCAT('$s2$', salt, '$', SHA2(CONCAT(salt, UPPER(a_pass)), 256));
END//

-- 1 when `typed` is the league password of this session's owner's team in
-- the league `alias` (a read of the owner's, which locks nothing).
CREATE FUNCTION team_password_ok(a_alias VARCHAR(64), a_typed VARCHAR(128)) RETURNS TINYINT
  NOT DETERMINISTIC READS SQL DATA
  RETURN EXISTS (SELECT 1 FROM `property` p WHERE p.`alias` = a_alias AND p.`userid` = viewer_id() AND p.`pass` <> ''
                   AND SHA2(CONCAT(SUBSTRING(p.`pass`, 5, 32), UPPER(a_typed)), 256) = SUBSTRING(p.`pass`, 38))//

-- 1 when a text names this session's owner: the account name itself, or the
-- name followed by " (Build " as the login record writes it.
CREATE FUNCTION names_owner(a_text TEXT) RETURNS TINYINT NOT DETERMINISTIC READS SQL DATA
  RETURN owner_name() IS NOT NULL AND a_text IS NOT NULL
     AND (BINARY a_text = BINARY owner_name()
          OR BINARY LEFT(a_text, CHAR_LENGTH(owner_name()) + 8) = BINARY CONCAT(owner_name(), ' (Build '))//

-- 1 when a text holds a control character, a character that breaks a line
-- or one that turns the direction of what follows it: a byte below 32 or
-- 127 (tab, CR, LF ...), a control character of U+0080 to U+009F (NEL among
-- them), the line separator U+2028, the paragraph separator U+2029, and the
-- direction marks and controls (U+061C, U+200E, U+200F, U+202A to U+202E,
-- U+2066 to U+2069: a right-to-left override makes a line that another owner
-- reads show other words than it holds); a NULL text holds none. The
-- patterns here and in has_unicode_blank begin with (?^), which turns off
-- whatever options the session's default_regex_flags would give them, and
-- hold no literal blank (an extended pattern would drop it); so does every
-- other pattern of the league's routines.
CREATE FUNCTION has_control(a_text TEXT) RETURNS TINYINT DETERMINISTIC NO SQL
  RETURN a_text IS NOT NULL
     AND a_text REGEXP '(?^)[\\p{Cc}\\p{Zl}\\p{Zp}\\x{061C}\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]'//

-- 1 when the note of a trade offer holds a character that the recipient's
-- note box would not show as the sender wrote it: a control character but the
-- line breaks and tabs of the note's own lines (CR, LF, tab: the note is the
-- many lines of the negotiator's note box, shown in a box of its own), a
-- character that breaks a line another way (NEL, U+2028, U+2029) or one that
-- turns the direction of what follows (as has_control).
CREATE FUNCTION has_note_control(a_text TEXT) RETURNS TINYINT DETERMINISTIC NO SQL
  RETURN a_text IS NOT NULL
     AND a_text REGEXP CONCAT('(?^)[\\x{00}-\\x{08}\\x{0B}\\x{0C}\\x{0E}-\\x{1F}\\x{7F}-\\x{9F}\\p{Zl}\\p{Zp}',
                              '\\x{061C}\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]')//

-- 1 when a text holds a character that shows nothing or only a blank, other
-- than the plain space: every control, format, private-use and unassigned
-- character (Unicode's general categories Cc, Cf, Co, Cn: the zero-width
-- spaces and joiners, the word joiner U+2060, the soft hyphen U+00AD, the
-- direction marks, the tags from U+E0001 ...), every blank (Zs: the no-break
-- space U+00A0, U+1680, U+2000 to U+200A, U+202F, U+205F, U+3000), the line
-- and paragraph separators (Zl, Zp), the Hangul fillers U+115F, U+1160,
-- U+3164 and U+FFA0, the blank Braille pattern U+2800, and every character
-- that Unicode lists as ignorable by default (Default_Ignorable_Code_Point),
-- which a program shows as nothing whatever its category: the combining
-- grapheme joiner U+034F, the Khmer vowels U+17B4 and U+17B5, the Mongolian
-- variation selectors U+180B to U+180F, the variation selectors U+FE00 to
-- U+FE0F and U+E0100 to U+E01EF (marks, not format characters), U+2060 to
-- U+206F, U+FFF0 to U+FFF8, U+1BCA0 to U+1BCA3, U+1D173 to U+1D17A and the
-- whole block U+E0000 to U+E0FFF among them. A name holding one looks like
-- the name without it (or with a plain space) in every list, and differs
-- from it for the server and on disk; a NULL text holds none. The plain
-- space is named by its code (see has_control).
CREATE FUNCTION has_unicode_blank(a_text TEXT) RETURNS TINYINT DETERMINISTIC NO SQL
  RETURN a_text IS NOT NULL
     AND a_text REGEXP CONCAT('(?^)(?!\\x{20})[\\p{Cc}\\p{Cf}\\p{Co}\\p{Cn}\\p{Zs}\\p{Zl}\\p{Zp}\\x{2800}',
                              '\\x{00AD}\\x{034F}\\x{061C}\\x{115F}\\x{1160}\\x{17B4}\\x{17B5}\\x{180B}-\\x{180F}',
                              '\\x{200B}-\\x{200F}\\x{202A}-\\x{202E}\\x{2060}-\\x{206F}\\x{3164}\\x{FE00}-\\x{FE0F}',
                              '\\x{FEFF}\\x{FFA0}\\x{FFF0}-\\x{FFF8}\\x{1BCA0}-\\x{1BCA3}\\x{1D173}-\\x{1D17A}',
                              '\\x{E0000}-\\x{E0FFF}]')//

-- The server's own clock in its own time zone, for the time columns the
-- server fills in an owner's rows: SYSDATE() (which SET timestamp does not
-- move), taken from the session's time zone to the server's.
CREATE FUNCTION server_now() RETURNS DATETIME(6) NOT DETERMINISTIC NO SQL
  RETURN COALESCE(CONVERT_TZ(SYSDATE(6), @@session.time_zone, @@global.time_zone), SYSDATE(6))//

-- A team's logo file name as the client makes it from the team name: blanks
-- at either end dropped, inner blanks become "-", the characters
-- `'^%$#@!*<>+=_ left out, ".png" added.
CREATE FUNCTION logo_file_name(a_team VARCHAR(128)) RETURNS VARCHAR(255) CHARSET utf8mb4
  DETERMINISTIC NO SQL
  RETURN CONCAT(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(
           REPLACE(REPLACE(REPLACE(TRIM(BOTH ' ' FROM COALESCE(a_team, '')), ' ', '-'), '`', ''), '''', ''), '^', ''),
           '%', ''), '$', ''), '#', ''), '@', ''), '!', ''), '*', ''), '<', ''), '>', ''), '+', ''), '=', ''), '_', ''),
         '.png')//

-- 1 when `a_name` is, letter case aside, the logo file name of a team of the
-- league `a_alias` other than team `a_team` (by the team name or the listed
-- name of its franchise row): an owner's machine finds a file of its
-- league's Archive folder whatever the case of its letters, so a picture
-- under that name would show as the other team's logo.
CREATE FUNCTION logo_name_of_other_team(a_alias VARCHAR(64), a_team INT, a_name VARCHAR(255)) RETURNS TINYINT
  NOT DETERMINISTIC READS SQL DATA
  RETURN EXISTS (SELECT 1 FROM `property` p WHERE p.`alias` = a_alias AND NOT (p.`tm` <=> a_team)
                   AND (LOWER(logo_file_name(p.`tmname`)) = LOWER(a_name)
                        OR LOWER(logo_file_name(p.`tmlong`)) = LOWER(a_name)) LOCK IN SHARE MODE)//

-- 1 when `a_name` is the logo file name of this session's owner's team
-- `a_team` of the league `a_alias` (by its team name or its listed name); a
-- team of the owner's custom league (custom_team) takes any name of a logo's
-- form. In every league the name is of a logo's form (logo_file_ok) and the
-- team a franchise of the league (league_has_team); never a name that is
-- another team's logo file name (logo_name_of_other_team).
CREATE FUNCTION logo_name_ok(a_alias VARCHAR(64), a_team INT, a_name VARCHAR(255)) RETURNS TINYINT
  NOT DETERMINISTIC READS SQL DATA
  RETURN logo_file_ok(a_name) AND league_has_team(a_alias, a_team)
     AND NOT logo_name_of_other_team(a_alias, a_team, a_name)
     AND (custom_team(a_alias, a_team)
          OR EXISTS (SELECT 1 FROM `property` p WHERE p.`alias` = a_alias AND p.`userid` = owner_id() AND p.`tm` = a_team
                       AND (BINARY a_name = BINARY logo_file_name(p.`tmname`)
                            OR BINARY a_name = BINARY logo_file_name(p.`tmlong`)) LOCK IN SHARE MODE))//

-- Where the entry of a trade record's team list that holds `a_marker` once
-- ends: the position of the "|" that closes it, or of the "~" that closes the
-- list (the list is the record's second "~"-field, one entry a team, each
-- followed by "|"). The last such entry counts, as the client reads it; 0
-- when no entry holds the marker once.
CREATE FUNCTION trade_entry_end(a_text TEXT, a_marker VARCHAR(8)) RETURNS INT
  DETERMINISTIC NO SQL
BEGIN
  DECLARE first INT DEFAULT LOCATE('~', a_text);
  DECLARE last INT;
  DECLARE at INT;
  DECLARE stop INT;
  DECLARE found INT DEFAULT 0;
  DECLARE entry TEXT;
  IF first = 0 THEN
    RETURN 0;
  END IF;
  SET last = LOCATE('~', a_text, first + 1);
  IF last = 0 THEN
    SET last = CHAR_LENGTH(a_text) + 1;
  END IF;
  SET at = first + 1;
  LOOP
    SET stop = LOCATE('|', a_text, at);
    IF stop = 0 OR stop > last THEN
      SET stop = last;
    END IF;
    SET entry = SUBSTRING(a_text, at, stop - at);
    IF CHAR_LENGTH(entry) - CHAR_LENGTH(REPLACE(entry, a_marker, '')) = CHAR_LENGTH(a_marker) THEN
      SET found = stop;
    END IF;
    IF stop >= last THEN
      RETURN found;
    END IF;
    SET at = stop + 1;
  END LOOP;
END//

-- 1 when `a_new` is `a_old` with one status mark put in at position `a_at`
-- (the end of an entry) and nothing else changed: a receiver's "{RE}",
-- "{RF}" or "{AC}" when `a_receiver`, else a sender's "{SE}" or "{WI}". A
-- mark goes in only as the client offers it: each mark once in the team
-- list, and no answer ("{AC}", "{RF}") or withdrawal ("{WI}") once the offer
-- holds any of the three.
CREATE FUNCTION trade_marks_at(a_old TEXT, a_new TEXT, a_at INT, a_receiver TINYINT) RETURNS TINYINT
  DETERMINISTIC NO SQL
BEGIN
  DECLARE list TEXT DEFAULT SUBSTRING_INDEX(SUBSTRING_INDEX(a_old, '~', 2), '~', -1);
  DECLARE mark VARCHAR(4);
  IF a_at <= 0 OR CHAR_LENGTH(a_new) - CHAR_LENGTH(a_old) <> 4
     OR NOT (BINARY LEFT(a_new, a_at - 1) = BINARY LEFT(a_old, a_at - 1))
     OR NOT (BINARY SUBSTRING(a_new, a_at + 4) = BINARY SUBSTRING(a_old, a_at)) THEN
    RETURN 0;
  END IF;
  SET mark = SUBSTRING(a_new, a_at, 4);
  IF NOT IF(a_receiver, BINARY mark IN ('{RE}', '{RF}', '{AC}'), BINARY mark IN ('{SE}', '{WI}'))
     OR LOCATE(BINARY mark, list) > 0
     OR (BINARY mark IN ('{AC}', '{RF}', '{WI}')
         AND (LOCATE(BINARY '{AC}', list) > 0 OR LOCATE(BINARY '{RF}', list) > 0 OR LOCATE(BINARY '{WI}', list) > 0)) THEN
    RETURN 0;
  END IF;
  RETURN 1;
END//

-- The number of teams of the league `a_alias` as its league row gives it (`tms`, a whole number of 2 to 100,
-- as the league office, the demo and the custom host write it with the league), or NULL when the league has
-- no row or its row gives no such number.
CREATE FUNCTION league_team_count(a_alias VARCHAR(64)) RETURNS INT NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE rows_of, given, low, high INT DEFAULT NULL;
  SELECT COUNT(*), SUM(l.`tms` REGEXP '(?^)^[0-9]{1,3}$'),
         MIN(IF(l.`tms` REGEXP '(?^)^[0-9]{1,3}$', CAST(l.`tms` AS INTEGER), NULL)),
         MAX(IF(l.`tms` REGEXP '(?^)^[0-9]{1,3}$', CAST(l.`tms` AS INTEGER), NULL))
    INTO rows_of, given, low, high FROM `league` l WHERE l.`lgnm` = a_alias LOCK IN SHARE MODE;
  IF rows_of > 0 AND given = rows_of AND low = high AND low BETWEEN 2 AND 100 THEN
    RETURN low;
  END IF;
  RETURN NULL;
END//

-- 1 when `a_text` is a new offer's record as the client writes it for an offer
-- from team `a_from` to team `a_to` in a league of `a_teams` teams (NULL: not
-- known to the server): four "~"-fields; a team list of one entry a team of
-- the league (as many as `a_teams`; at most 100), each followed by "|", in which every entry is
-- empty but the originator's, "{OR-<result set>}" (with the sender's "{SE}"
-- before it, as the send marks it; the result set the sender's client last
-- read, of a result set stamp's form: "2027.20", a whole number, or none
-- before the league's first), and the recipient's, "{DS}"; and the two
-- sides, each beginning "from^to," and its own team. No answer, no
-- withdrawal, nothing of the recipient's; and no mark outside the team list
-- (no "{" or "}" in the label or the sides: the client reads a mark
-- wherever it stands in the record).
CREATE FUNCTION trade_offer_new_ok(a_text TEXT, a_from INT, a_to INT, a_teams INT) RETURNS TINYINT
  DETERMINISTIC NO SQL
BEGIN
  DECLARE list TEXT;
  DECLARE entry TEXT;
  DECLARE n INT;
  DECLARE i INT DEFAULT 1;
  IF a_text IS NULL OR a_from IS NULL OR a_to IS NULL OR a_from < 1 OR a_to < 1 OR a_from = a_to
     OR CHAR_LENGTH(a_text) - CHAR_LENGTH(REPLACE(a_text, '~', '')) <> 3 THEN
    RETURN 0;
  END IF;
  SET list = SUBSTRING_INDEX(SUBSTRING_INDEX(a_text, '~', 2), '~', -1);
  SET n = CHAR_LENGTH(list) - CHAR_LENGTH(REPLACE(list, '|', ''));
  -- the label and the two sides: every field but the team list
  SET entry = CONCAT(SUBSTRING_INDEX(a_text, '~', 1), '~', SUBSTRING_INDEX(a_text, '~', -2));
  IF LOCATE('{', entry) > 0 OR LOCATE('}', entry) > 0
     OR RIGHT(list, 1) <> '|' OR n < GREATEST(a_from, a_to) OR n > 100 OR n <> COALESCE(a_teams, n)
     OR NOT (BINARY SUBSTRING_INDEX(SUBSTRING_INDEX(a_text, '~', 3), '~', -1)
               LIKE BINARY CONCAT(a_from, '^', a_to, ',', a_from, ',%'))
     OR NOT (BINARY SUBSTRING_INDEX(a_text, '~', -1) LIKE BINARY CONCAT(a_from, '^', a_to, ',', a_to, ',%')) THEN
    RETURN 0;
  END IF;
  WHILE i <= n DO
    SET entry = SUBSTRING_INDEX(SUBSTRING_INDEX(list, '|', i), '|', -1);
    IF NOT CASE WHEN i = a_from THEN BINARY entry REGEXP BINARY '(?^)^(\\{SE\\})?\\{OR-([0-9]{1,9}\\.[0-9]{1,9}|[0-9]{1,18})?\\}$'
                WHEN i = a_to THEN BINARY entry = BINARY '{DS}'
                ELSE entry = '' END THEN
      RETURN 0;
    END IF;
    SET i = i + 1;
  END WHILE;
  RETURN 1;
END//

-- 1 when a trade record differs from the stored one only by a status mark that
-- its writer appends to its own entry of the team list: the sender "{SE}" and
-- "{WI}" to the originator's entry (the one holding "{OR" once), the receiver
-- "{RE}", "{RF}" and "{AC}" to the recipient's (holding "{DS" once). Every
-- other character stays where it was.
CREATE FUNCTION trade_marks_only(a_old TEXT, a_new TEXT, a_sender TINYINT, a_receiver TINYINT) RETURNS TINYINT
  DETERMINISTIC NO SQL
BEGIN
  DECLARE o TEXT DEFAULT COALESCE(a_old, '');
  DECLARE n TEXT DEFAULT COALESCE(a_new, '');
  IF BINARY o = BINARY n THEN
    RETURN 1;
  END IF;
  IF a_sender AND trade_marks_at(o, n, trade_entry_end(o, '{OR'), 0) THEN
    RETURN 1;
  END IF;
  RETURN a_receiver AND trade_marks_at(o, n, trade_entry_end(o, '{DS'), 1);
END//

-- The private league that a typed unlock code opens (its name), or NULL: the
-- code is compared byte for byte and never leaves the server. An empty code
-- opens nothing. An owner's wrong codes are counted: once it has given ten
-- within an hour, every code is refused (an error, not an answer) until an
-- hour has passed since the first of them. The count is kept in a table that
-- keeps no transaction (`unlock_tries`, Aria), so that nothing of the
-- caller's undoes it: not the refusal's own error, not an error later in the
-- statement, not a ROLLBACK; and the hour is read from the server's own clock
-- (SYSDATE(), as seconds: neither SET timestamp nor the session's time zone
-- moves it). A code that opens a league is recorded for the owner
-- (`unlocked`), as its join request needs. The league office's codes are
-- neither counted nor recorded; other accounts open nothing.
CREATE FUNCTION league_unlock(a_code VARCHAR(255)) RETURNS VARCHAR(64) CHARSET utf8mb4
  NOT DETERMINISTIC MODIFIES SQL DATA
BEGIN
  DECLARE me INT DEFAULT owner_id();
  DECLARE now_s BIGINT DEFAULT UNIX_TIMESTAMP(SYSDATE());
  DECLARE wrong INT DEFAULT 0;
  DECLARE first_wrong BIGINT DEFAULT 0;
  DECLARE opened VARCHAR(64) DEFAULT NULL;
  DECLARE code VARCHAR(64) DEFAULT NULL;
  IF NOT is_staff() AND me IS NULL THEN
    RETURN NULL;
  END IF;
  IF me IS NOT NULL THEN
    INSERT IGNORE INTO `unlock_tries` (`userid`, `failures`, `since`) VALUES (me, 0, now_s);
    SELECT `failures`, `since` INTO wrong, first_wrong FROM `unlock_tries` WHERE `userid` = me LOCK IN SHARE MODE;
    IF wrong > 0 AND first_wrong <= now_s - 3600 THEN
      SET wrong = 0;
      UPDATE `unlock_tries` SET `failures` = 0, `since` = now_s WHERE `userid` = me;
    END IF;
    IF wrong >= 10 THEN
      SIGNAL SQLSTATE '45000'
        SET MESSAGE_TEXT = 'Too many wrong unlock codes: this account may try again an hour after the first of them';
    END IF;
  END IF;
  SELECT l.`lgnm`, l.`unlock_code` INTO opened, code FROM (SELECT 1) one
    LEFT JOIN `league` l ON l.`is_private` = 1 AND a_code <> '' AND l.`unlock_code` <> ''
                         AND BINARY l.`unlock_code` = BINARY a_code
    ORDER BY l.`id` LIMIT 1 LOCK IN SHARE MODE;
  IF me IS NOT NULL THEN
    IF opened IS NULL THEN
      -- the first wrong code of a count starts its hour
      UPDATE `unlock_tries` SET `since` = IF(`failures` = 0, now_s, `since`), `failures` = `failures` + 1
        WHERE `userid` = me;
    ELSE
      -- recorded in a statement of its own (check_owner_session): no
      -- transaction of the owner holds the record past its statement
      IF @@session.in_transaction THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
          'A code that opens a league is given in a statement of its own, not inside a transaction';
      END IF;
      REPLACE INTO `unlocked` (`userid`, `league`, `code`, `at`) VALUES (me, opened, code, SYSDATE());
    END IF;
  END IF;
  RETURN opened;
END//

-- 1 when the league `a_lgnm` opens to the owner `a_userid`: it is not a
-- private league, or the owner has opened it with the code it has now.
CREATE FUNCTION league_open_to(a_userid INT, a_lgnm VARCHAR(64)) RETURNS TINYINT NOT DETERMINISTIC READS SQL DATA
  RETURN NOT EXISTS (
    SELECT 1 FROM `league` l
    WHERE l.`lgnm` = a_lgnm AND l.`is_private` = 1
      AND NOT EXISTS (SELECT 1 FROM `unlocked` u WHERE u.`userid` = a_userid AND u.`league` = l.`lgnm`
                        AND u.`code` <> '' AND BINARY u.`code` = BINARY l.`unlock_code` LOCK IN SHARE MODE) LOCK IN SHARE MODE)//

-- 1 when the owner `a_userid` may ask for a franchise of the league named
-- `a_league` (a join request's `League`). The name reaches the league of
-- that name and the leagues whose franchises carry it as their league name;
-- the request may be filed when the name reaches no league, or reaches one
-- that opens to the owner (league_open_to): a private league the name also
-- reaches never closes a league that is open, and the join host hands over
-- only a franchise of a league open to the owner.
CREATE FUNCTION join_league_open(a_userid INT, a_league VARCHAR(64)) RETURNS TINYINT NOT DETERMINISTIC READS SQL DATA
  RETURN NOT (EXISTS (SELECT 1 FROM `league` l WHERE l.`lgnm` = a_league LOCK IN SHARE MODE)
              OR EXISTS (SELECT 1 FROM `property` p WHERE p.`lg` = a_league LOCK IN SHARE MODE))
      OR EXISTS (SELECT 1 FROM `league` l WHERE l.`lgnm` = a_league AND league_open_to(a_userid, l.`lgnm`) LOCK IN SHARE MODE)
      OR EXISTS (SELECT 1 FROM `property` p WHERE p.`lg` = a_league AND league_open_to(a_userid, p.`alias`) LOCK IN SHARE MODE)//

-- 1 when `a_league` may be the league name of a custom league request: a
-- name of the form the client gives, "Custom_" + the owner's name part + "-"
-- + number (it begins with "Custom_" and ends with "-" and digits; the part
-- between is not compared with the owner's name and may hold "Custom" in any
-- case, as an owner's name may; it holds no "/", "\" or "..", no control
-- character and nothing that shows nothing: has_unicode_blank), that no league
-- and no franchise of any owner carries (as the league's name, or as a
-- franchise's league name). The custom host gives it to the franchise of
-- the league it builds, so that a request never takes another league's name.
CREATE FUNCTION custom_league_name_ok(a_league VARCHAR(64)) RETURNS TINYINT NOT DETERMINISTIC READS SQL DATA
  RETURN custom_league_name_form(a_league) AND custom_league_name_free(a_league)//

-- 1 when `a_league` is of a custom league name's form (custom_league_name_ok).
CREATE FUNCTION custom_league_name_form(a_league VARCHAR(64)) RETURNS TINYINT DETERMINISTIC NO SQL
  RETURN a_league IS NOT NULL AND BINARY a_league REGEXP BINARY '(?^)^Custom_.+-[0-9]+$' AND NOT has_control(a_league)
     AND NOT has_unicode_blank(a_league) AND LOCATE('/', a_league) = 0 AND LOCATE('\\', a_league) = 0
     AND LOCATE('..', a_league) = 0//

-- 1 when no league and no franchise carries `a_league` (custom_league_name_ok).
CREATE FUNCTION custom_league_name_free(a_league VARCHAR(64)) RETURNS TINYINT NOT DETERMINISTIC READS SQL DATA
  RETURN NOT EXISTS (SELECT 1 FROM `league` l WHERE l.`lgnm` = a_league LOCK IN SHARE MODE)
     AND NOT EXISTS (SELECT 1 FROM `property` p WHERE p.`lg` = a_league LOCK IN SHARE MODE)//

-- The name the custom host gives the request `a_request`, whose league name
-- `a_league` (of a custom league name's form) another league took after the
-- request went in: the owner's name part with the next number that no league,
-- franchise or other request of any owner carries (an owner sees only its own
-- requests, so two owners whose names begin with the same eight letters are
-- given the same name while both their requests wait), in the form the client
-- gives ("Custom_" + name part + "-" + a number of two digits or more); NULL
-- when the next 99 are taken too.
CREATE FUNCTION next_custom_league_name(a_league VARCHAR(64), a_request BIGINT) RETURNS VARCHAR(64) CHARSET utf8mb4
  NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE number_at INT DEFAULT CHAR_LENGTH(a_league) - CHAR_LENGTH(SUBSTRING_INDEX(a_league, '-', -1));
  DECLARE n BIGINT DEFAULT CAST(SUBSTRING_INDEX(a_league, '-', -1) AS UNSIGNED);
  DECLARE tries INT DEFAULT 0;
  DECLARE candidate VARCHAR(80);
  WHILE tries < 99 DO
    SET n = n + 1, tries = tries + 1;
    SET candidate = CONCAT(LEFT(a_league, number_at), IF(n < 10, '0', ''), n);
    IF CHAR_LENGTH(candidate) <= 64 AND custom_league_name_free(candidate)
       AND NOT EXISTS (SELECT 1 FROM `custom` c WHERE c.`league` = candidate AND c.`id` <> a_request
                         AND c.`action` IN ('Pending', 'Processing', 'Completed')) THEN
      RETURN candidate;
    END IF;
  END WHILE;
  RETURN NULL;
END//

-- 1 when `a_name` is a plain file or folder name, one that stays inside the
-- folder it is made in on every owner's machine: not empty nor blanks alone,
-- no "." or "..", no blank or "." at its end, none of \ / : < > " | ? *, no
-- control or line-breaking character (has_control), and no blank but the
-- plain space (has_unicode_blank: "Heritage" and "Heritage" with a no-break
-- space would be two names that look alike).
CREATE FUNCTION plain_name_ok(a_name TEXT) RETURNS TINYINT DETERMINISTIC NO SQL
  RETURN a_name IS NOT NULL AND TRIM(a_name) <> '' AND RIGHT(a_name, 1) NOT IN (' ', '.')
     AND NOT (BINARY a_name REGEXP BINARY '(?^)[\\\\/:<>"|?*]') AND NOT has_control(a_name)
     AND NOT has_unicode_blank(a_name)//

-- 1 when a text holds a character the client's join check refuses in a team
-- name: . , : _ - ? < > * & ^ % $ # @ ! ~ ( ) { } [ ] ; / \ + = ' `
-- (compared byte by byte: each is one byte of UTF-8).
CREATE FUNCTION has_join_refused_character(a_text TEXT) RETURNS TINYINT DETERMINISTIC NO SQL
BEGIN
  DECLARE refused VARCHAR(40) DEFAULT '.,:_-?<>*&^%$#@!~(){}[];/\\+=''`';
  DECLARE i INT DEFAULT 1;
  IF a_text IS NULL THEN
    RETURN 0;
  END IF;
  WHILE i <= CHAR_LENGTH(refused) DO
    IF LOCATE(BINARY SUBSTRING(refused, i, 1), BINARY a_text) > 0 THEN
      RETURN 1;
    END IF;
    SET i = i + 1;
  END WHILE;
  RETURN 0;
END//

-- 1 when `a_name` may be the team name of a join request for the league
-- named `a_league`, as the client makes it: the city prefix of a franchise of
-- that league (when the franchise has one), a blank, and the name the owner
-- typed, which holds none of the characters the client's join check refuses
-- (has_join_refused_character); no blank at either end and no two blanks
-- together (the client makes one of each run), no control or line-breaking
-- character, nothing that shows nothing (has_unicode_blank), and, in the
-- prefix too, none of / \ : and no "..": the name becomes the team's logo
-- file name, which is never a path.
CREATE FUNCTION join_team_name_ok(a_league VARCHAR(64), a_name VARCHAR(64)) RETURNS TINYINT
  NOT DETERMINISTIC READS SQL DATA
  RETURN a_name IS NOT NULL AND TRIM(a_name) <> '' AND BINARY a_name = BINARY TRIM(BOTH ' ' FROM a_name)
     AND LOCATE('  ', a_name) = 0 AND NOT has_control(a_name) AND NOT has_unicode_blank(a_name)
     AND LOCATE('/', a_name) = 0 AND LOCATE('\\', a_name) = 0 AND LOCATE(':', a_name) = 0 AND LOCATE('..', a_name) = 0
     AND (NOT has_join_refused_character(a_name)
          OR EXISTS (SELECT 1 FROM `property` p WHERE p.`lg` = a_league AND TRIM(p.`prefix`) <> ''
                       AND LOWER(LEFT(a_name, CHAR_LENGTH(TRIM(p.`prefix`)) + 1)) = LOWER(CONCAT(TRIM(p.`prefix`), ' '))
                       AND NOT has_join_refused_character(SUBSTRING(a_name, CHAR_LENGTH(TRIM(p.`prefix`)) + 2)) LOCK IN SHARE MODE))//

-- 1 when `a_alias` may be a league's alias, which becomes a folder name on
-- every owner's machine: a plain name (plain_name_ok) that begins with no
-- blank (" Heritage" would be a second "Heritage" in every list).
CREATE FUNCTION league_alias_ok(a_alias VARCHAR(64)) RETURNS TINYINT DETERMINISTIC NO SQL
  RETURN plain_name_ok(a_alias) AND LEFT(a_alias, 1) <> ' '//

-- 1 when `a_name` is a logo's file name of the form the client gives: a
-- plain file name (plain_name_ok: no folder, nothing that shows nothing),
-- with no ".." anywhere in it, that ends ".png" after at least one character.
CREATE FUNCTION logo_file_ok(a_name VARCHAR(255)) RETURNS TINYINT DETERMINISTIC NO SQL
  RETURN plain_name_ok(a_name) AND CHAR_LENGTH(a_name) > 4 AND LOWER(RIGHT(a_name, 4)) = '.png'
     AND LOCATE('..', a_name) = 0//

-- 1 when team `a_team` is a franchise of the league `a_alias`: a franchise
-- row of the league names it, or it is one of the league's teams (1 to its
-- count of teams).
CREATE FUNCTION league_has_team(a_alias VARCHAR(64), a_team INT) RETURNS TINYINT NOT DETERMINISTIC READS SQL DATA
  RETURN a_team IS NOT NULL
     AND (EXISTS (SELECT 1 FROM `property` p WHERE p.`alias` = a_alias AND p.`tm` = a_team LOCK IN SHARE MODE)
          OR a_team BETWEEN 1 AND COALESCE((SELECT CAST(l.`tms` AS INTEGER) FROM `league` l WHERE l.`lgnm` = a_alias LOCK IN SHARE MODE), 0))//

-- The leagues a custom host builds for one owner within a day (any 24 hours
-- of the server's clock): a request past it ends as Problem.
CREATE FUNCTION custom_builds_a_day() RETURNS INT DETERMINISTIC NO SQL
  RETURN 5//

-- The result-set id of a custom league's next simulated event, from the one
-- a request's `message` holds: "2027.20" gives "2027.21" (the day after),
-- a whole number the next one (at least 2), any other text (such as the
-- build's "Your league is built and ready to install.") "2".
CREATE FUNCTION next_set_id(a_message TEXT) RETURNS VARCHAR(32) CHARSET utf8mb4 DETERMINISTIC NO SQL
  RETURN CASE
    WHEN a_message REGEXP '(?^)^[0-9]{1,9}\\.[0-9]{1,9}$'
      THEN CONCAT(SUBSTRING_INDEX(a_message, '.', 1), '.', CAST(SUBSTRING_INDEX(a_message, '.', -1) AS UNSIGNED) + 1)
    WHEN a_message REGEXP '(?^)^[0-9]{1,18}$' THEN CAST(GREATEST(CAST(a_message AS UNSIGNED), 1) + 1 AS CHAR)
    ELSE '2' END//

-- Removes every row that a league's name keys, so that the name, taken
-- again, starts empty: its franchises, its files (result packets, records,
-- owners' uploads), offers, logos, result stamps, archived sets, news,
-- banner, ownerless franchise profiles and the unlocks of it. Its `league`
-- row is the caller's to remove; the owners' own records (requests, upload
-- records, chat) stay theirs. For the hosts and the office alone.
CREATE PROCEDURE forget_league(a_alias VARCHAR(64))
BEGIN
  -- any name, the empty one too: a league of that name is gone whole
  IF a_alias IS NOT NULL THEN
    DELETE FROM `property` WHERE `alias` = a_alias;
    DELETE FROM `blobs` WHERE `lg` = a_alias;
    DELETE FROM `trades8` WHERE `league` = a_alias;
    DELETE FROM `logos` WHERE `league` = a_alias;
    DELETE FROM `stamps` WHERE `league` = a_alias;
    DELETE FROM `archive8` WHERE `league` = a_alias;
    DELETE FROM `sim_daily` WHERE `league` = a_alias;
    DELETE FROM `banners` WHERE `lgflag` = a_alias;
    DELETE FROM `orphans` WHERE `lg` = a_alias;
    DELETE FROM `unlocked` WHERE `league` = a_alias;
    DELETE FROM `release_done` WHERE `alias` = a_alias;
  END IF;
END//

-- 1 when an owner may move its custom league's session code from `a_old` to
-- `a_new` as the client does: queue an event (W), reset (R), terminate (D),
-- or acknowledge what the host reported (F and RF to X, RC to F).
CREATE FUNCTION owner_session_step(a_old VARCHAR(4), a_new VARCHAR(4)) RETURNS TINYINT DETERMINISTIC NO SQL
  RETURN BINARY a_new <=> BINARY a_old
      OR COALESCE(BINARY a_new IN ('W', 'R', 'D'), 0)
      OR COALESCE((BINARY a_old, BINARY a_new) IN (('F', 'X'), ('RF', 'X'), ('RC', 'F')), 0)//

-- Gives the owner's account `a_name` (which must exist) the user id `a_uid`
-- and the rights of an owner on hlx8: reading it (it holds only the views),
-- and writing the views an owner writes, on the columns the client's own statements write (an
-- allow-list: the server fills every other column, the triggers check each row). An account name is one plain
-- word, checked before it becomes part of the GRANT text. No global right:
-- the process list shows an account its own sessions, all the client counts.
CREATE PROCEDURE grant_owner(a_name VARCHAR(80), a_uid INT)
BEGIN
  DECLARE who VARCHAR(200);
  DECLARE i INT DEFAULT 1;
  DECLARE n INT;
  -- the columns of the client's own statements (src/server/ownerstatements.h and the routines
  -- beside it); never an `id` or a column the server fills
  DECLARE grants TEXT DEFAULT CONCAT_WS(';',
    'SELECT ON hlx8.*',
    'UPDATE (`remove_request`, `remove_userid`) ON hlx8.`property`',
    'INSERT (`userid`, `username`, `event`, `when`, `data`) ON hlx8.`monitor`',
    'INSERT (`data`) ON hlx8.`log`',
    CONCAT('INSERT (`data1`, `username`, `tm`, `lg`, `typ`, `rFlag`, `name1`, `name2`, `data2`, `created_at`), ',
           'UPDATE (`data1`, `name1`) ON hlx8.`blobs`'),
    CONCAT('INSERT (`username`, `league`, `team`, `packet`, `code`, `filename`, `result`, `stage`, `detail`), ',
           'DELETE ON hlx8.`send_audit`'),
    'INSERT (`username`, `stamp`, `league`), UPDATE (`stamp`) ON hlx8.`stamps`',
    CONCAT('INSERT (`league`, `toTeam`, `fromTeam`, `stamp`, `updated`, `tradeStr`, `lgown`, `msg`, `tradeValFrom`, ',
           '`tradeValTo`, `tradeValVer`), UPDATE (`updated`, `tradeStr`) ON hlx8.`trades8`'),
    'INSERT (`league`, `team`, `name`, `file`), UPDATE (`name`, `file`), DELETE ON hlx8.`logos`',
    -- a custom league request as the client files it, and its session requests; the rest is the host's
    CONCAT('INSERT (`userid`, `username`, `pass_code`, `action`, `league`, `lg_alias`, `init`, `init_advanced`, ',
           '`message`, `status`, `sess_code`, `sess_start`, `sess_stop`, `sess_rpl`, `install_code`, `env_lg`, ',
           '`env_yr`, `dh`, `challenge`, `ai`, `my_team`), ',
           'UPDATE (`sess_code`, `sess_start`, `sess_stop`, `sess_rpl`, `status`) ON hlx8.`custom`'),
    CONCAT('INSERT (`userid`, `username`, `Password`, `email`, `League`, `TeamName`, `Action`, `Message`, `DATE`, ',
           '`Adoption`, `installStr`), DELETE ON hlx8.`join`'),
    'UPDATE (`email`, `message`) ON hlx8.`member`',
    CONCAT('INSERT (`from_userid`, `from_username`, `to_owner`, `stamp`, `message`, `file`, `filename`), ',
           'UPDATE (`file`) ON hlx8.`chat`'),
    'INSERT (`username`, `last_seen`, `area`, `status`), DELETE ON hlx8.`chat_presence`',
    'DELETE ON hlx8.`release_done`',
    'EXECUTE ON FUNCTION hlx8.`team_password_ok`', 'EXECUTE ON FUNCTION hlx8.`league_unlock`');
  IF a_name IS NULL OR a_name NOT REGEXP '(?^)^[A-Za-z0-9_]{1,32}$' OR a_uid IS NULL OR a_uid <= 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'grant_owner: a plain account name and a positive user id';
  END IF;
  IF EXISTS (SELECT 1 FROM `account` a WHERE a.`name` = a_name AND a.`staff` = 1) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'grant_owner: that account is the league office''s';
  END IF;
  -- `commish` names the league's own row of result-set stamps
  IF LOWER(a_name) = 'commish' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'grant_owner: "commish" is the league''s own name, no owner''s';
  END IF;
  REPLACE INTO `account` (`name`, `userid`, `staff`) VALUES (a_name, a_uid, 0);
  SET who = CONCAT(QUOTE(a_name), '@''%''');
  -- the account has these rights and no others: whatever an earlier grant gave goes first
  SET @hlx_grant = CONCAT('REVOKE ALL PRIVILEGES, GRANT OPTION FROM ', who);
  PREPARE g FROM @hlx_grant;
  EXECUTE g;
  DEALLOCATE PREPARE g;
  SET n = 1 + LENGTH(grants) - LENGTH(REPLACE(grants, ';', ''));
  WHILE i <= n DO
    SET @hlx_grant = CONCAT('GRANT ', SUBSTRING_INDEX(SUBSTRING_INDEX(grants, ';', i), ';', -1), ' TO ', who);
    PREPARE g FROM @hlx_grant;
    EXECUTE g;
    DEALLOCATE PREPARE g;
    SET i = i + 1;
  END WHILE;
  CALL owner_bounds(a_name);
END//

-- The bounds of an owner's account. Statements: a statement of an owner's
-- session ends after owner_statement_seconds(); the client's longest one,
-- the download of a league's result packet, takes 9 minutes for the largest
-- packet the server holds (64 MB) over a link of 1 Mbit/s. Connections: an
-- owner's account holds at most owner_connections() at once; a running client
-- holds at most 20 (the pool's 7 and 12 of its workers' own, numbers 1 to
-- 20 of its SQL kit), and twice that leaves room for links the client opened
-- again while the server still ends the statements of the old ones. Storage:
-- an owner's chat attachments and its uploads other than its team files take
-- at most owner_storage_bytes() on the server (owner_storage_add); a team
-- file (one of the client's seven upload codes, one row a team and code, for
-- a team whose franchise row is the owner's) counts only what it holds beyond
-- own_file_bytes().
CREATE FUNCTION owner_statement_seconds() RETURNS INT DETERMINISTIC NO SQL
  RETURN 600//

CREATE FUNCTION owner_connections() RETURNS INT DETERMINISTIC NO SQL
  RETURN 40//

CREATE FUNCTION owner_storage_bytes() RETURNS BIGINT DETERMINISTIC NO SQL
  RETURN 128 * 1048576//

CREATE FUNCTION own_file_bytes() RETURNS BIGINT DETERMINISTIC NO SQL
  RETURN 16 * 1048576//

-- What an upload row counts against its owner's storage when it holds
-- `a_bytes`: a team file (one of the client's seven upload codes, for a team
-- whose franchise row is its owner's) only its bytes beyond own_file_bytes(),
-- any other row all of them. Decided as the row is written and kept in the
-- row (`blobs`.`stored`), so that a team changing hands later moves no count.
CREATE FUNCTION stored_upload_bytes(a_name VARCHAR(64) CHARSET utf8mb4 COLLATE utf8mb4_bin, a_lg VARCHAR(64), a_tm INT, a_typ VARCHAR(8), a_bytes BIGINT)
  RETURNS BIGINT NOT DETERMINISTIC READS SQL DATA
  RETURN IF(BINARY COALESCE(a_typ, '') IN ('C', 'D', 'B', 'L', 'P', 'E', 'N')
              AND EXISTS (SELECT 1 FROM `property` p JOIN `account` a ON a.`userid` = p.`userid`
                          WHERE p.`alias` = a_lg AND p.`tm` = a_tm AND a.`name` = a_name AND a.`staff` = 0 LOCK IN SHARE MODE),
            GREATEST(COALESCE(a_bytes, 0) - own_file_bytes(), 0), COALESCE(a_bytes, 0))//

-- Gives the owner's account `a_name` its bounds: statement time and
-- connections (the server keeps them for every session of the account; the
-- lock guard's statement check ends a statement whose session lifted its own).
CREATE PROCEDURE owner_bounds(a_name VARCHAR(80))
BEGIN
  IF a_name IS NULL OR a_name NOT REGEXP '(?^)^[A-Za-z0-9_]{1,32}$' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'owner_bounds: a plain account name';
  END IF;
  SET @hlx_bounds = CONCAT('ALTER USER ', QUOTE(a_name), '@''%'' WITH MAX_USER_CONNECTIONS ', owner_connections(),
                           ' MAX_STATEMENT_TIME ', owner_statement_seconds());
  PREPARE b FROM @hlx_bounds;
  EXECUTE b;
  DEALLOCATE PREPARE b;
END//

-- Adds `a_delta` bytes to what the account `a_name` stores (owner_storage).
-- An owner's own write that takes it past owner_storage_bytes() is refused
-- whole, with the message the client shows the owner.
CREATE PROCEDURE owner_storage_add(a_name VARCHAR(80) CHARSET utf8mb4 COLLATE utf8mb4_bin, a_delta BIGINT)
BEGIN
  IF a_delta <> 0 AND a_name IS NOT NULL AND a_name <> '' THEN
    INSERT INTO `owner_storage` (`name`, `bytes`) VALUES (a_name, GREATEST(a_delta, 0))
      ON DUPLICATE KEY UPDATE `bytes` = GREATEST(`bytes` + a_delta, 0);
    IF a_delta > 0 AND NOT is_staff()
       AND (SELECT `bytes` FROM `owner_storage` WHERE `name` = a_name LOCK IN SHARE MODE) > owner_storage_bytes() THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
        'Storage limit reached: this account keeps at most 128 MB of chat attachments and extra uploads on the league server';
    END IF;
  END IF;
END//

-- What one owner may add to the league's rows of text (owner_adds): rows and
-- bytes within an hour, and the bytes of its rows the server holds in all. A
-- client's own work adds a few hundred rows an hour at most (a chat message,
-- a login line and activity record a sign-in, an upload record a file, an
-- offer, a request); the owner's rows that no owner removes (login lines,
-- activity records, chat messages) grow by a few megabytes a year.
CREATE FUNCTION owner_rows_an_hour() RETURNS INT DETERMINISTIC NO SQL
  RETURN 1000//

CREATE FUNCTION owner_bytes_an_hour() RETURNS BIGINT DETERMINISTIC NO SQL
  RETURN 4 * 1048576//

CREATE FUNCTION owner_text_bytes() RETURNS BIGINT DETERMINISTIC NO SQL
  RETURN 64 * 1048576//

-- The join requests an owner may have waiting (Pending or Processing) at
-- once: the client files one at a time, and the join host takes the requests
-- in the order they came, so that no owner's requests hold up another's join
-- for long.
CREATE FUNCTION owner_waiting_joins() RETURNS INT DETERMINISTIC NO SQL
  RETURN 5//

-- What a row of text an owner added counts: its texts' bytes and a hundred
-- for the row itself.
CREATE FUNCTION row_bytes(a_texts BIGINT) RETURNS BIGINT DETERMINISTIC NO SQL
  RETURN 100 + COALESCE(a_texts, 0)//

-- Counts `a_rows` rows of `a_bytes` bytes that the owner's account `a_name`
-- added (a_rows 0: a row of its changed by `a_bytes`, or removed, by whoever
-- changes or removes it). An owner's own write that takes it past the rows or
-- bytes an hour allows (the hour begins with the first row counted in it, by
-- the server's own clock), or past the bytes it may hold, is refused whole
-- with a message its client shows. An account that is no owner's counts
-- nothing. The count is kept in a row of the owner's that each write locks:
-- two writes of the owner's at once are counted one after the other.
CREATE PROCEDURE owner_adds(a_name VARCHAR(80) CHARSET utf8mb4 COLLATE utf8mb4_bin, a_rows INT, a_bytes BIGINT)
BEGIN
  DECLARE now_s BIGINT DEFAULT UNIX_TIMESTAMP(SYSDATE());
  DECLARE added_rows INT DEFAULT 0;
  DECLARE added_bytes, kept BIGINT DEFAULT 0;
  IF (a_rows <> 0 OR a_bytes <> 0) AND a_name IS NOT NULL
     AND EXISTS (SELECT 1 FROM `account` a WHERE a.`name` = a_name AND a.`staff` = 0 AND a.`userid` > 0 LOCK IN SHARE MODE) THEN
    INSERT INTO `owner_adds` (`name`, `since`, `rows`, `bytes`, `held`)
      VALUES (a_name, now_s, GREATEST(a_rows, 0), IF(a_rows > 0, GREATEST(a_bytes, 0), 0), GREATEST(a_bytes, 0))
      ON DUPLICATE KEY UPDATE
        `rows` = IF(`since` <= now_s - 3600, 0, `rows`) + GREATEST(a_rows, 0),
        `bytes` = IF(`since` <= now_s - 3600, 0, `bytes`) + IF(a_rows > 0, GREATEST(a_bytes, 0), 0),
        `since` = IF(`since` <= now_s - 3600, now_s, `since`),
        `held` = GREATEST(`held` + a_bytes, 0);
    IF NOT is_staff() AND (a_rows > 0 OR a_bytes > 0) THEN
      SELECT o.`rows`, o.`bytes`, o.`held` INTO added_rows, added_bytes, kept FROM `owner_adds` o WHERE o.`name` = a_name LOCK IN SHARE MODE;
      IF added_rows > owner_rows_an_hour() OR added_bytes > owner_bytes_an_hour() THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
          'This account has added as much to the league server as an hour allows (1000 rows, 4 MB): please try again within the hour';
      END IF;
      IF kept > owner_text_bytes() THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
          'This account keeps as much text on the league server as it may (64 MB of messages, records and requests)';
      END IF;
    END IF;
  END IF;
END//

-- Ends the sessions of owners that hold up others, so that no owner keeps
-- rows of the league (its own or others') from the rest for long, however it
-- holds them (a locking read such as SELECT ... FOR UPDATE on the views, a
-- write in a transaction left open, a statement kept running). It ends only
-- a session that holds what others wait for, never one that only waits:
-- - rows: the root of a wait chain, a transaction that waits for no lock
--   itself and holds a granted lock that another session has waited for two
--   seconds or more. The engine also lists a session that waits as blocking
--   the sessions queued behind it on the same row; it holds nothing of that
--   row, and the queue moves once the root has ended. A table's number lock
--   (AUTO_INC: every insert into the table queues for it, the sign-ins'
--   activity records and login lines among them) goes with the end of the
--   statement that holds it, whatever its transaction: its holder counts
--   only once the guard has seen the same transaction hold it for two
--   seconds (lock_guard_autoinc), never for the wait of the queue behind a
--   holder before it. With the root go the
--   same account's sessions queued for its locks (owner_lock_guard_end_chain),
--   so that an owner cannot line sessions up to hold the row one after the
--   other; and with every session the guard ends go the sessions of the
--   same account that it waits for, link by link up its wait chain, so
--   that a chain of an owner's sessions, each holding a row and waiting for
--   the next one's, ends whole and leaves no holder behind the links it
--   ended; another account's session that waits stays. A root that no
--   session holds (a prepared XA transaction whose session has gone) is
--   recorded for the league's hosts, which end it (owner_lock_guard_detached).
-- - the table of unlock counts (`unlock_tries`, the only table an owner's
--   statement locks whole: the statement that calls league_unlock): once a
--   write to it cannot have its lock within a second, a statement that holds
--   it (has it open and is not itself waiting for its lock) and has run half
--   a second or more (the client's call answers within milliseconds), and
--   with it the sessions of its account queued for the table: an owner that
--   kept statements naming league_unlock queued from many sessions (the
--   server locks the table for every statement that names the function,
--   called or not) would otherwise hold it one after the other, each for
--   less than the guard waits; and the queued sessions of every account
--   with two or more at the table, but the client's own call of the
--   function (owner_unlock_call), so that owners of many accounts cannot
--   keep the queue long between them.
-- - an account whose session it ended for holding others up (either of the
--   above) within the last five seconds: its sessions as soon as they hold a
--   row lock, or queue for one ahead, that another account's session waits
--   for, however short the wait ('row lock again'): an owner that looped
--   holds of under two seconds from many sessions, each a new sign-in,
--   would otherwise hold the row one after the other.
-- The session ends (KILL CONNECTION) and its transaction is rolled back; the
-- client signs in again as after any lost link. Run every second by the
-- event owner_lock_guard; the office's and the hosts' sessions are never
-- ended. Every session ended is a row of `lock_guard_log` (which the office
-- reads), and so is every step of a turn that failed; a turn that failed
-- also ends with that error, which the server's log records.
--
-- information_schema.PROCESSLIST is read only when there is a session to end:
-- its scan reads the texts of sessions still signing in, and a scan each
-- second by every league's event brought the server down (signal 11) under
-- many short sessions. Row lock waits come from the engine's own tables
-- (INNODB_LOCK_WAITS, INNODB_TRX), read through lock_waits_snapshot, which
-- knows their list from an old one; the sessions that have the unlock table
-- open from the server's metadata locks (METADATA_LOCK_INFO). A turn runs
-- alone (lock_guard_turn): the server starts the event each second whether
-- or not the last turn has ended, and one that finds the last still running
-- leaves the work to it.

-- The engine's row lock waits, as they stand now, into the session's
-- temporary table `lock_waits_seen` (the waiting transaction and session,
-- since when it waits, the transaction and session it waits for, whether
-- that one waits itself and whether the lock waited for is a table's number
-- lock, AUTO_INC); `a_fresh` is 1 when they were read, 0 when the
-- engine's list was not made anew within six seconds (the table then holds
-- nothing to act on).
-- The engine lists its transactions and lock waits in a copy that it makes
-- anew only on a read that comes a tenth of a second or more after the last
-- read of the copy by anyone: readers that follow each other more closely
-- (the guards of several leagues on one server, the office, a watcher
-- polling the list) read the same old copy again, for as long as they keep
-- it so. So the reader leaves a mark the copy can only show once made anew:
-- its own transaction, with as many rows written as this is its session's
-- call (a copy made for an earlier call shows fewer, one made before any
-- shows none), and reads at the quarter seconds of the clock (as every
-- caller of this procedure does), which leaves the tenth of a second of
-- quiet before each, until its mark is there. The transaction is rolled
-- back: it writes nothing. A transaction the caller had open is committed
-- first, as START TRANSACTION does.
CREATE PROCEDURE lock_waits_snapshot(OUT a_fresh TINYINT)
BEGIN
  DECLARE k INT DEFAULT 0;
  DECLARE tries INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  SET @lock_waits_marks = COALESCE(@lock_waits_marks, 0) + 1;
  SET k = @lock_waits_marks;
  SET a_fresh = 0;
  CREATE TEMPORARY TABLE IF NOT EXISTS `lock_waits_seen` (
    `mark`           TINYINT NOT NULL DEFAULT 0,
    `requesting_trx` VARCHAR(32) NULL,
    `requesting`     BIGINT UNSIGNED NULL,
    `wait_started`   DATETIME NULL,
    `blocking_trx`   VARCHAR(32) NULL,
    `blocking`       BIGINT UNSIGNED NULL,
    `blocking_waits` TINYINT NULL,
    `autoinc`        TINYINT NULL
  ) ENGINE=MEMORY;
  START TRANSACTION;
  INSERT INTO `lock_guard_marks` (`conn`, `n`)
    WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < k)
    SELECT CONNECTION_ID(), n FROM s;
  WHILE a_fresh = 0 AND tries < 24 DO
    DO SLEEP(0.25 - MOD(UNIX_TIMESTAMP(SYSDATE(6)), 0.25));
    DELETE FROM `lock_waits_seen`;
    -- the mark first: the lists read after it in the statement are as new or newer
    INSERT INTO `lock_waits_seen` (`mark`, `requesting_trx`, `requesting`, `wait_started`, `blocking_trx`, `blocking`,
                                   `blocking_waits`, `autoinc`)
      SELECT 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM information_schema.`INNODB_TRX` t
        WHERE t.`trx_mysql_thread_id` = CONNECTION_ID() AND t.`trx_rows_modified` = k
      UNION ALL
      SELECT 0, r.`trx_id`, r.`trx_mysql_thread_id`, r.`trx_wait_started`, b.`trx_id`, b.`trx_mysql_thread_id`,
             b.`trx_requested_lock_id` IS NOT NULL OR b.`trx_wait_started` IS NOT NULL OR b.`trx_state` <> 'RUNNING',
             COALESCE(l.`lock_mode` = 'AUTO_INC', 0)
        FROM information_schema.`INNODB_LOCK_WAITS` w
        JOIN information_schema.`INNODB_TRX` r ON r.`trx_id` = w.`requesting_trx_id`
        JOIN information_schema.`INNODB_TRX` b ON b.`trx_id` = w.`blocking_trx_id`
        LEFT JOIN information_schema.`INNODB_LOCKS` l ON l.`lock_id` = w.`requested_lock_id`;
    SET a_fresh = EXISTS (SELECT 1 FROM `lock_waits_seen` WHERE `mark` = 1);
    SET tries = tries + 1;
  END WHILE;
  ROLLBACK;
  IF a_fresh = 0 THEN
    DELETE FROM `lock_waits_seen`;
  END IF;
END//

-- One row of lock_guard_log for a step `a_step` of the guard that failed with `a_error`.
CREATE PROCEDURE lock_guard_failed(a_step VARCHAR(32), a_error TEXT)
BEGIN
  DECLARE last BIGINT DEFAULT (SELECT `id` FROM `lock_guard_log` WHERE `action` = 'failed' AND `reason` = a_step
                                 AND `detail` <=> a_error AND `at` >= SYSDATE() - INTERVAL 1 HOUR
                               ORDER BY `id` DESC LIMIT 1);
  IF last IS NULL THEN
    INSERT INTO `lock_guard_log` (`action`, `reason`, `detail`) VALUES ('failed', a_step, a_error);
  ELSE
    UPDATE `lock_guard_log` SET `times` = `times` + 1, `at` = SYSDATE(3) WHERE `id` = last;
  END IF;
END//

-- The session's temporary table of the sessions the guard's turn has ended
-- (their locks stay until their transactions are rolled back), with their
-- accounts.
CREATE PROCEDURE lock_guard_gone_table()
  CREATE TEMPORARY TABLE IF NOT EXISTS `lock_guard_gone` (
    `conn`    BIGINT UNSIGNED NOT NULL PRIMARY KEY,
    `account` VARCHAR(80) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NULL
  ) ENGINE=MEMORY//

-- Ends the owner's session `a_victim` (the office's and the hosts' never)
-- and records it: why, the session it held up and how long that one waited.
CREATE PROCEDURE owner_lock_guard_end(a_victim BIGINT, a_reason VARCHAR(32), a_held_up BIGINT, a_waited_ms BIGINT)
BEGIN
  DECLARE who VARCHAR(80) DEFAULT NULL;
  DECLARE doing VARCHAR(64) DEFAULT NULL;
  SELECT a.`name`, LEFT(CONCAT(p.`COMMAND`, ': ', COALESCE(p.`STATE`, '')), 64) INTO who, doing
    FROM (SELECT p.`USER`, p.`COMMAND`, p.`STATE` FROM information_schema.`PROCESSLIST` p
          WHERE p.`ID` = a_victim AND p.`COMMAND` <> 'Killed') p
    JOIN `account` a ON a.`name` = CONVERT(p.`USER` USING utf8mb4) COLLATE utf8mb4_bin
    WHERE a.`staff` = 0 AND a.`userid` > 0 LIMIT 1;
  IF who IS NOT NULL THEN
    CALL owner_lock_guard_kill(a_victim, a_reason, a_held_up, a_waited_ms, who, doing);
  END IF;
END//

-- Records and ends the session `a_victim` of the owner `a_who`, doing
-- `a_doing`; noted in the turn's `lock_guard_gone` when it ended.
CREATE PROCEDURE owner_lock_guard_kill(a_victim BIGINT, a_reason VARCHAR(32), a_held_up BIGINT, a_waited_ms BIGINT,
                                       a_who VARCHAR(80), a_doing VARCHAR(64))
BEGIN
  DECLARE gone TINYINT DEFAULT 0;
  DECLARE logged BIGINT DEFAULT 0;
  -- recorded before it ends: whoever sees the session gone (its owner, the
  -- one it held up) finds the record already there
  INSERT INTO `lock_guard_log` (`action`, `reason`, `connection`, `account`, `held_up`, `waited_ms`, `state`)
    VALUES ('ended', a_reason, a_victim, a_who, a_held_up, a_waited_ms, a_doing);
  SET logged = LAST_INSERT_ID();
  BEGIN
    -- a session that ended meanwhile
    DECLARE CONTINUE HANDLER FOR 1094 SET gone = 1;
    KILL CONNECTION a_victim;
  END;
  IF gone THEN
    DELETE FROM `lock_guard_log` WHERE `id` = logged;
  ELSE
    -- counted for the turn of the row lock guard (owner_lock_guard_rows),
    -- and noted: its locks stay until its transaction is rolled back
    SET @owner_lock_guard_ended = COALESCE(@owner_lock_guard_ended, 0) + 1;
    CALL lock_guard_gone_table();
    INSERT IGNORE INTO `lock_guard_gone` (`conn`, `account`) VALUES (a_victim, a_who);
  END IF;
END//

-- In a pass of the row lock guard: ends the session `a_victim` when it is an
-- owner's (of the account `a_account` alone, unless NULL) by the pass's copy
-- of the server's session list (`lock_guard_sessions`, owner_lock_guard_rows)
-- and the turn has not ended it yet; the account ended, or NULL, in
-- @owner_lock_guard_who.
CREATE PROCEDURE owner_lock_guard_take(a_victim BIGINT, a_reason VARCHAR(32), a_held_up BIGINT, a_waited_ms BIGINT,
                                       a_account VARCHAR(80) CHARSET utf8mb4 COLLATE utf8mb4_bin)
BEGIN
  DECLARE who VARCHAR(80) DEFAULT NULL;
  DECLARE doing VARCHAR(64) DEFAULT NULL;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET who = NULL;
  SET @owner_lock_guard_who = NULL;
  SELECT o.`account`, o.`doing` INTO who, doing FROM `lock_guard_sessions` o
    WHERE o.`id` = a_victim AND (a_account IS NULL OR o.`account` = a_account)
      AND o.`id` NOT IN (SELECT g.`conn` FROM `lock_guard_gone` g);
  IF who IS NOT NULL THEN
    CALL owner_lock_guard_kill(a_victim, a_reason, a_held_up, a_waited_ms, who, doing);
    SET @owner_lock_guard_who = who;
  END IF;
END//

-- Ends the owner's session `a_victim`, the root of a wait chain, and with it
-- that same account's other sessions that wait for its locks (queued for
-- them in the chain): each of them would hold the locks next, and an owner
-- that lined sessions up would keep the row from the rest for as long as its
-- queue lasts, one second a session. They are read before the root ends (its
-- locks pass to the next of them as it ends), from the turn's list of lock
-- waits (lock_waits_seen). Another account's session that waits is never
-- ended.
CREATE PROCEDURE owner_lock_guard_end_chain(a_victim BIGINT, a_held_up BIGINT, a_waited_ms BIGINT)
BEGIN
  DECLARE queued TEXT DEFAULT NULL;
  DECLARE n INT DEFAULT 0;
  DECLARE i INT DEFAULT 1;
  DECLARE who VARCHAR(80) CHARSET utf8mb4 COLLATE utf8mb4_bin DEFAULT NULL;
  SET queued = (SELECT GROUP_CONCAT(DISTINCT s.`requesting`)
                FROM `lock_waits_seen` s
                WHERE s.`mark` = 0 AND s.`blocking` = a_victim AND s.`requesting` <> a_victim);
  CALL owner_lock_guard_take(a_victim, 'row lock', a_held_up, a_waited_ms, NULL);
  SET who = @owner_lock_guard_who;
  IF queued IS NOT NULL AND who IS NOT NULL THEN
    SET n = 1 + LENGTH(queued) - LENGTH(REPLACE(queued, ',', ''));
    WHILE i <= n DO
      CALL owner_lock_guard_take(CAST(SUBSTRING_INDEX(SUBSTRING_INDEX(queued, ',', i), ',', -1) AS UNSIGNED),
                                 'row lock queue', a_held_up, a_waited_ms, who);
      SET i = i + 1;
    END WHILE;
  END IF;
END//

-- A transaction that no session holds (a prepared XA transaction whose
-- session has gone: no owner's holds anything, check_owner_session) keeps a
-- lock that the session `a_held_up` has waited `a_waited_ms` for. No session
-- of it can be ended, and no statement run inside the server learns its name
-- (only XA RECOVER, answered to a client, lists prepared transactions): the
-- guard records it as `held` (one row a transaction, its time and count kept
-- up each second while it holds), and the league's hosts, which look for
-- such a record at each pass (every 2 s), end it with XA ROLLBACK and record
-- that as `ended` (host_end_detached_xa, tools/league-server/host-lib).
CREATE PROCEDURE owner_lock_guard_detached(a_trx VARCHAR(32), a_held_up BIGINT, a_waited_ms BIGINT)
BEGIN
  DECLARE what TEXT DEFAULT CONCAT('the engine''s transaction ', a_trx,
                                   ', prepared, which no session holds: the league''s hosts end it');
  DECLARE last BIGINT DEFAULT (SELECT `id` FROM `lock_guard_log` WHERE `action` = 'held' AND `reason` = 'prepared XA'
                                 AND `detail` = what AND `at` >= SYSDATE() - INTERVAL 1 HOUR
                               ORDER BY `id` DESC LIMIT 1);
  IF last IS NULL THEN
    INSERT INTO `lock_guard_log` (`at`, `action`, `reason`, `held_up`, `waited_ms`, `state`, `detail`)
      VALUES (SYSDATE(3), 'held', 'prepared XA', a_held_up, a_waited_ms, 'prepared, no session', what);
  ELSE
    UPDATE `lock_guard_log` SET `times` = `times` + 1, `at` = SYSDATE(3), `held_up` = a_held_up,
                                `waited_ms` = a_waited_ms
      WHERE `id` = last;
  END IF;
END//

-- 1 when the statement `a_info` of an owner's session that waits for a row
-- lock is a locking read (FOR UPDATE, FOR SHARE, LOCK IN SHARE MODE; not an
-- INSERT, UPDATE, DELETE or REPLACE, which is how the client's own writes
-- wait): the client never reads so, and nothing of the league needs an
-- owner to. A NULL text (the session has finished the statement the
-- engine's list, up to a tenth of a second old, showed waiting) is none. A
-- locking read spelt past this (a comment between its words) is ended once it
-- holds what it waited for, as a root, as is an owner's write inside a
-- transaction, which is refused once it has its rows and keeps them.
CREATE FUNCTION owner_locking_read(a_info TEXT) RETURNS TINYINT DETERMINISTIC NO SQL
  RETURN a_info IS NOT NULL
     AND a_info NOT REGEXP '(?^)(?i)^[\\s(]*(INSERT|UPDATE|DELETE|REPLACE)\\b'
     AND a_info REGEXP '(?^)(?i)\\b(FOR\\s+UPDATE|FOR\\s+SHARE|LOCK\\s+IN\\s+SHARE\\s+MODE)\\b'//

-- 1 when the statement `a_info` of an owner's session is a write (INSERT,
-- UPDATE, DELETE or REPLACE, as the client writes): an owner's write is a
-- statement of its own, whose locks go with its end.
CREATE FUNCTION owner_write_statement(a_info TEXT) RETURNS TINYINT DETERMINISTIC NO SQL
  RETURN a_info IS NOT NULL AND a_info REGEXP '(?^)(?i)^[\\s(]*(INSERT|UPDATE|DELETE|REPLACE)\\b'//

-- 1 when the statement `a_info` of an owner's session is the client's own call
-- of league_unlock: the function alone, on a typed code (a literal, or the
-- parameter of a prepared statement), which holds the table of unlock counts
-- for the milliseconds the function takes.
CREATE FUNCTION owner_unlock_call(a_info TEXT) RETURNS TINYINT DETERMINISTIC NO SQL
  RETURN a_info IS NOT NULL
     AND a_info REGEXP '(?^)(?i)^\\s*SELECT\\s+`?league_unlock`?\\s*\\(\\s*(\\?|''([^''\\\\]|\\\\.|'''')*'')\\s*\\)\\s*;?\\s*$'//

-- One pass over the row lock waits of the turn's list (lock_waits_seen)
-- that someone has waited two seconds or more for: ends, all at once, every
-- owner's session that holds up such a wait: the sessions that wait in a
-- locking read in a queue ahead of another (owner_locking_read) first, then
-- the roots; `a_ended` is how many sessions it ended. A session the turn
-- has ended already, whose locks the list may still show, is passed over,
-- and so is a root that is an owner's write running for less than two
-- seconds: it holds its rows while it runs (a write queued for a row holds it
-- from the moment it has it), and lets them go as it ends; one that runs
-- longer is ended as any root.
-- The server's session list is read once a pass that has a wait to act on,
-- into `lock_guard_sessions` (the owners' sessions: account, what each does,
-- whether its statement is a locking read): its scan, while sessions sign
-- in, has brought the server down, so the guard reads it as little as it can.
CREATE PROCEDURE owner_lock_guard_rows(OUT a_ended INT)
BEGIN
  DECLARE done TINYINT DEFAULT 0;
  DECLARE victim, held_up, waited BIGINT;
  DECLARE waits TINYINT;
  DECLARE trx VARCHAR(32);
  DECLARE whose VARCHAR(80) CHARSET utf8mb4 COLLATE utf8mb4_bin DEFAULT NULL;
  DECLARE blockers CURSOR FOR
    SELECT x.`trx_id`, x.`thread`, x.`held_up`, x.`waited`, x.`waits`
    FROM (SELECT s.`blocking_trx` AS `trx_id`, s.`blocking` AS `thread`,
                 SUBSTRING_INDEX(GROUP_CONCAT(s.`requesting` ORDER BY s.`wait_started`), ',', 1) AS `held_up`,
                 1000 * MAX(TIMESTAMPDIFF(SECOND, s.`wait_started`, SYSDATE())) AS `waited`,
                 MAX(s.`blocking_waits`) AS `waits`
          FROM `lock_waits_seen` s
          WHERE s.`mark` = 0 AND s.`wait_started` <= SYSDATE() - INTERVAL 2 SECOND
          GROUP BY s.`blocking_trx`, s.`blocking`) x
    LEFT JOIN `lock_guard_sessions` o ON o.`id` = x.`thread`
    LEFT JOIN `lock_guard_gone` g ON g.`conn` = x.`thread`
    WHERE g.`conn` IS NULL
      AND ((x.`waits` = 0 AND NOT (COALESCE(o.`writing`, 0) = 1 AND COALESCE(o.`ran_ms`, 0) < 2000))
           OR (x.`thread` <> 0 AND o.`locking_read` = 1))
    ORDER BY x.`waits` DESC;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = 1;
  SET @owner_lock_guard_ended = 0;
  CREATE TEMPORARY TABLE IF NOT EXISTS `lock_guard_sessions` (
    `id`           BIGINT UNSIGNED NOT NULL PRIMARY KEY,
    `account`      VARCHAR(80) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NOT NULL,
    `doing`        VARCHAR(64) NULL,
    `locking_read` TINYINT NOT NULL,
    `writing`      TINYINT NOT NULL,
    `ran_ms`       BIGINT NULL
  ) ENGINE=MEMORY;
  CREATE TEMPORARY TABLE IF NOT EXISTS `lock_guard_looked` (
    `conn`    BIGINT UNSIGNED NOT NULL,
    `account` VARCHAR(80) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NOT NULL,
    PRIMARY KEY (`conn`, `account`)
  ) ENGINE=MEMORY;
  -- the accounts whose sessions the guard ended for holding others up
  -- within the last five seconds (the pass ends their sessions sooner: below)
  CREATE TEMPORARY TABLE IF NOT EXISTS `lock_guard_recent` (
    `account` VARCHAR(80) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NOT NULL PRIMARY KEY
  ) ENGINE=MEMORY;
  -- a table's number lock (AUTO_INC) goes with the end of the statement that
  -- took it: its queue moves on its own, each insert holding it for
  -- milliseconds (a sign-in's activity record and login line), however long
  -- the queue behind it has waited. Its holder holds others up only once the
  -- guard has seen the same transaction hold it for two seconds (a statement
  -- kept running); a session queued for it holds nothing of it. Those waits
  -- leave the pass's list; a transaction that no longer holds the lock
  -- leaves the sightings.
  DELETE FROM `lock_guard_autoinc`
    WHERE `trx_id` NOT IN (SELECT s.`blocking_trx` FROM `lock_waits_seen` s
                           WHERE s.`mark` = 0 AND s.`autoinc` = 1 AND s.`blocking_waits` = 0
                             AND s.`blocking_trx` IS NOT NULL);
  INSERT IGNORE INTO `lock_guard_autoinc` (`trx_id`, `conn`, `since`)
    SELECT DISTINCT s.`blocking_trx`, s.`blocking`, SYSDATE(3) FROM `lock_waits_seen` s
    WHERE s.`mark` = 0 AND s.`autoinc` = 1 AND s.`blocking_waits` = 0 AND s.`blocking_trx` IS NOT NULL;
  DELETE FROM `lock_waits_seen`
    WHERE `mark` = 0 AND `autoinc` = 1
      AND (`blocking_waits` <> 0
           OR `blocking_trx` NOT IN (SELECT a.`trx_id` FROM `lock_guard_autoinc` a
                                     WHERE a.`since` <= SYSDATE(3) - INTERVAL 2 SECOND));
  DELETE FROM `lock_guard_recent`;
  INSERT IGNORE INTO `lock_guard_recent` (`account`)
    SELECT l.`account` FROM `lock_guard_log` l
    WHERE l.`action` = 'ended' AND l.`reason` IN ('row lock', 'row lock queue', 'row lock again', 'unlock table',
                                                  'unlock table queue')
      AND l.`at` >= SYSDATE(3) - INTERVAL 5 SECOND AND l.`account` IS NOT NULL;
  IF EXISTS (SELECT 1 FROM `lock_waits_seen` s
             WHERE s.`mark` = 0 AND s.`wait_started` <= SYSDATE() - INTERVAL 2 SECOND)
     OR (EXISTS (SELECT 1 FROM `lock_guard_recent`) AND EXISTS (SELECT 1 FROM `lock_waits_seen` s WHERE s.`mark` = 0)) THEN
    DELETE FROM `lock_guard_sessions`;
    DELETE FROM `lock_guard_looked`;
    INSERT IGNORE INTO `lock_guard_sessions` (`id`, `account`, `doing`, `locking_read`, `writing`, `ran_ms`)
      SELECT p.`ID`, a.`name`, LEFT(CONCAT(p.`COMMAND`, ': ', COALESCE(p.`STATE`, '')), 64), owner_locking_read(p.`INFO`),
             p.`COMMAND` = 'Query' AND owner_write_statement(p.`INFO`), p.`TIME_MS`
      FROM (SELECT p.`ID`, p.`USER`, p.`COMMAND`, p.`STATE`, p.`INFO`, p.`TIME_MS` FROM information_schema.`PROCESSLIST` p
            WHERE p.`COMMAND` <> 'Killed') p
      JOIN `account` a ON a.`name` = CONVERT(p.`USER` USING utf8mb4) COLLATE utf8mb4_bin
      WHERE a.`staff` = 0 AND a.`userid` > 0
        AND (p.`ID` IN (SELECT s.`blocking` FROM `lock_waits_seen` s WHERE s.`mark` = 0)
             OR p.`ID` IN (SELECT s.`requesting` FROM `lock_waits_seen` s WHERE s.`mark` = 0));
    OPEN blockers;
    rows_loop: LOOP
      FETCH blockers INTO trx, victim, held_up, waited, waits;
      IF done THEN
        LEAVE rows_loop;
      END IF;
      IF victim = 0 THEN
        -- a transaction of no session (session number 0): recorded for the hosts
        CALL owner_lock_guard_detached(trx, held_up, waited);
      ELSEIF waits THEN
        CALL owner_lock_guard_take(victim, 'row lock queue', held_up, waited, NULL);
      ELSE
        CALL owner_lock_guard_end_chain(victim, held_up, waited);
      END IF;
    END LOOP;
    CLOSE blockers;
    -- the sessions of an account ended lately for holding others up, as
    -- soon as they hold a lock, or queue for one ahead of, a session of
    -- another account (or the office's, a host's) that waits, however short
    -- their hold: an owner's sessions, each a new sign-in taking the row
    -- anew for less than the two seconds, would otherwise hold it one after
    -- the other
    again_loop: LOOP
      SET victim = NULL;
      SELECT x.`conn`, x.`held_up`, x.`waited`, x.`account` INTO victim, held_up, waited, whose
        FROM (SELECT o.`id` AS `conn`, o.`account`, w.`requesting` AS `held_up`,
                     1000 * TIMESTAMPDIFF(SECOND, w.`wait_started`, SYSDATE()) AS `waited`
                FROM `lock_guard_sessions` o
                JOIN `lock_guard_recent` r ON r.`account` = o.`account`
                JOIN `lock_waits_seen` w ON w.`mark` = 0 AND w.`blocking` = o.`id`
                WHERE w.`requesting` NOT IN (SELECT m.`id` FROM `lock_guard_sessions` m
                                             WHERE m.`account` = o.`account`)) x
        WHERE x.`conn` NOT IN (SELECT g.`conn` FROM `lock_guard_gone` g)
          AND (x.`conn`, x.`account`) NOT IN (SELECT l.`conn`, l.`account` FROM `lock_guard_looked` l)
        ORDER BY x.`waited` DESC LIMIT 1;
      IF victim IS NULL THEN
        LEAVE again_loop;
      END IF;
      CALL owner_lock_guard_take(victim, 'row lock again', held_up, waited, whose);
      INSERT IGNORE INTO `lock_guard_looked` (`conn`, `account`) VALUES (victim, whose);
    END LOOP;
    -- and, link by link, the sessions of its account that each ended
    -- session waited for: they hold the rows the chain is made of, and
    -- would hold them, waited for by nobody the guard could see, once the
    -- links behind them are gone
    chain_loop: LOOP
      SET victim = NULL;
      SELECT c.`conn`, c.`via`, c.`waited`, c.`account` INTO victim, held_up, waited, whose
        FROM (SELECT s.`blocking` AS `conn`, s.`requesting` AS `via`, g.`account`,
                     1000 * TIMESTAMPDIFF(SECOND, s.`wait_started`, SYSDATE()) AS `waited`
                FROM `lock_waits_seen` s JOIN `lock_guard_gone` g ON g.`conn` = s.`requesting`
                WHERE s.`mark` = 0 AND s.`blocking` <> 0) c
        WHERE c.`account` IS NOT NULL AND c.`conn` NOT IN (SELECT `conn` FROM `lock_guard_gone`)
          AND (c.`conn`, c.`account`) NOT IN (SELECT l.`conn`, l.`account` FROM `lock_guard_looked` l)
        LIMIT 1;
      IF victim IS NULL THEN
        LEAVE chain_loop;
      END IF;
      CALL owner_lock_guard_take(victim, 'row lock queue', held_up, waited, whose);
      -- a session of another account (or gone meanwhile) is not looked at again for this one
      INSERT IGNORE INTO `lock_guard_looked` (`conn`, `account`) VALUES (victim, whose);
    END LOOP;
  END IF;
  SET done = 0;
  SET a_ended = @owner_lock_guard_ended;
END//

CREATE PROCEDURE owner_lock_guard()
BEGIN
  DECLARE failed TEXT DEFAULT NULL;
  DECLARE table_held TINYINT DEFAULT 0;
  -- the turn runs alone: a turn begun while the last still runs leaves it the work
  UPDATE `lock_guard_turn` SET `conn` = CONNECTION_ID(), `started` = SYSDATE(3)
    WHERE `id` = 1 AND (`conn` = 0 OR `started` < SYSDATE(3) - INTERVAL 1 MINUTE);
  IF ROW_COUNT() = 1 THEN
    BEGIN
      DECLARE EXIT HANDLER FOR SQLEXCEPTION
      BEGIN
        UPDATE `lock_guard_turn` SET `conn` = 0 WHERE `id` = 1 AND `conn` = CONNECTION_ID();
        RESIGNAL;
      END;
      CALL owner_lock_guard_turn(failed, table_held);
    END;
    UPDATE `lock_guard_turn` SET `conn` = 0 WHERE `id` = 1 AND `conn` = CONNECTION_ID();
  END IF;
  IF failed IS NOT NULL THEN
    SET failed = LEFT(CONCAT('owner_lock_guard: ', failed), 500);
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = failed;
  END IF;
END//

-- One turn of the lock guard (owner_lock_guard, which runs one at a time);
-- `failed` gathers the steps that failed.
CREATE PROCEDURE owner_lock_guard_turn(INOUT failed TEXT, INOUT table_held TINYINT)
BEGIN
  -- rows: every owner's session that holds up a wait of two seconds, and
  -- again while a pass ends some or the list still shows the locks of one
  -- it ended (each pass on the engine's list made anew, lock_waits_seen; up
  -- to eight seconds a turn): a lock passes on to the next session queued
  -- for it (an owner's write refused inside a transaction keeps the row it
  -- waited for), which is ended within the turn, not a turn later
  BEGIN
    DECLARE ended INT DEFAULT 1;
    DECLARE fresh TINYINT DEFAULT 0;
    DECLARE pending TINYINT DEFAULT 0;
    DECLARE began DATETIME(6) DEFAULT SYSDATE(6);
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
      DECLARE e TEXT;
      GET DIAGNOSTICS CONDITION 1 e = MESSAGE_TEXT;
      CALL lock_guard_failed('row locks', e);
      SET failed = CONCAT_WS('; ', failed, CONCAT('row locks: ', e));
    END;
    CALL lock_guard_gone_table();
    DELETE FROM `lock_guard_gone`;
    turn_loop: WHILE (ended > 0 OR pending) AND SYSDATE(6) < began + INTERVAL 8 SECOND DO
      CALL lock_waits_snapshot(fresh);
      IF NOT fresh THEN
        CALL lock_guard_failed('row locks', 'the engine''s list of lock waits was not made anew within six seconds');
        SET failed = CONCAT_WS('; ', failed, 'row locks: the engine''s list of lock waits was not made anew');
        LEAVE turn_loop;
      END IF;
      CALL owner_lock_guard_rows(ended);
      SET pending = EXISTS (SELECT 1 FROM `lock_waits_seen` s JOIN `lock_guard_gone` g ON g.`conn` = s.`blocking`
                            WHERE s.`mark` = 0);
    END WHILE;
  END;
  -- the table of unlock counts, held whole by a statement: a write that
  -- changes nothing waits a second for its lock in vain
  BEGIN
    DECLARE CONTINUE HANDLER FOR 1205 SET table_held = 1;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
      DECLARE e TEXT;
      GET DIAGNOSTICS CONDITION 1 e = MESSAGE_TEXT;
      CALL lock_guard_failed('unlock table probe', e);
      SET failed = CONCAT_WS('; ', failed, CONCAT('unlock table probe: ', e));
    END;
    SET SESSION lock_wait_timeout = 1;
    UPDATE `unlock_tries` SET `failures` = `failures` WHERE `userid` = -1;
  END;
  IF table_held THEN
    BEGIN
      DECLARE done TINYINT DEFAULT 0;
      DECLARE victim, ran, held_up, waited BIGINT;
      DECLARE holders CURSOR FOR
        SELECT p.`ID`, p.`TIME_MS` FROM information_schema.`METADATA_LOCK_INFO` m
        JOIN information_schema.`PROCESSLIST` p ON p.`ID` = m.`THREAD_ID`
        WHERE m.`TABLE_SCHEMA` = DATABASE() AND m.`TABLE_NAME` = 'unlock_tries' AND p.`ID` <> CONNECTION_ID()
          AND p.`COMMAND` <> 'Sleep' AND COALESCE(p.`STATE`, '') <> 'Waiting for table level lock'
          AND p.`TIME_MS` >= 500;
      -- the sessions queued for the table that would hold it next, one after
      -- the other: those of the accounts it ended, and those of every account
      -- that has two sessions or more at the table (a client asks for one
      -- unlock at a time), whatever the account: owners of many accounts,
      -- each queueing short holds, would otherwise keep the queue long between
      -- them. The client's own call of the function (owner_unlock_call: the
      -- unlock that must go through, which holds the table for milliseconds)
      -- stays, but in an account that was ended.
      DECLARE queued CURSOR FOR
        SELECT q.`ID` FROM (
          SELECT d.`ID`, d.`name`, d.`STATE`, d.`INFO`, COUNT(*) OVER (PARTITION BY d.`name`) AS `at_table`
          FROM (SELECT DISTINCT p.`ID`, a.`name`, p.`STATE`, p.`INFO`
                FROM information_schema.`METADATA_LOCK_INFO` m
                JOIN information_schema.`PROCESSLIST` p ON p.`ID` = m.`THREAD_ID`
                JOIN `account` a ON a.`name` = CONVERT(p.`USER` USING utf8mb4) COLLATE utf8mb4_bin
                WHERE m.`TABLE_SCHEMA` = DATABASE() AND m.`TABLE_NAME` = 'unlock_tries'
                  AND p.`ID` <> CONNECTION_ID() AND p.`COMMAND` <> 'Killed' AND a.`staff` = 0 AND a.`userid` > 0) d) q
        WHERE q.`STATE` = 'Waiting for table level lock'
          AND (q.`name` IN (SELECT g.`account` FROM `lock_guard_gone` g)
               OR (q.`at_table` >= 2 AND NOT owner_unlock_call(q.`INFO`)));
      DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = 1;
      DECLARE EXIT HANDLER FOR SQLEXCEPTION
      BEGIN
        DECLARE e TEXT;
        GET DIAGNOSTICS CONDITION 1 e = MESSAGE_TEXT;
        CALL lock_guard_failed('unlock table', e);
        SET failed = CONCAT_WS('; ', failed, CONCAT('unlock table: ', e));
      END;
      -- the session waiting longest for the table, if any but the probe
      SELECT p.`ID`, p.`TIME_MS` INTO held_up, waited FROM information_schema.`METADATA_LOCK_INFO` m
        JOIN information_schema.`PROCESSLIST` p ON p.`ID` = m.`THREAD_ID`
        WHERE m.`TABLE_SCHEMA` = DATABASE() AND m.`TABLE_NAME` = 'unlock_tries' AND p.`ID` <> CONNECTION_ID()
          AND p.`STATE` = 'Waiting for table level lock'
        ORDER BY p.`TIME_MS` DESC LIMIT 1;
      SET done = 0;
      OPEN holders;
      tables_loop: LOOP
        FETCH holders INTO victim, ran;
        IF done THEN
          LEAVE tables_loop;
        END IF;
        CALL owner_lock_guard_end(victim, 'unlock table', held_up, COALESCE(waited, ran));
      END LOOP;
      CLOSE holders;
      SET done = 0;
      CALL lock_guard_gone_table();
      OPEN queued;
      queued_loop: LOOP
        FETCH queued INTO victim;
        IF done THEN
          LEAVE queued_loop;
        END IF;
        CALL owner_lock_guard_end(victim, 'unlock table queue', held_up, waited);
      END LOOP;
      CLOSE queued;
    END;
  END IF;
  -- the accounts barred from signing in whose bar has run out
  BEGIN
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
      DECLARE e TEXT;
      GET DIAGNOSTICS CONDITION 1 e = MESSAGE_TEXT;
      CALL lock_guard_failed('bars', e);
      SET failed = CONCAT_WS('; ', failed, CONCAT('bars: ', e));
    END;
    IF EXISTS (SELECT 1 FROM `owner_bars` b WHERE b.`until` <= SYSDATE(3)) THEN
      CALL owner_bars_lift();
    END IF;
  END;
  -- the server's prepared statements, one count for every session, past half of it
  BEGIN
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
      DECLARE e TEXT;
      GET DIAGNOSTICS CONDITION 1 e = MESSAGE_TEXT;
      CALL lock_guard_failed('prepared statements', e);
      SET failed = CONCAT_WS('; ', failed, CONCAT('prepared statements: ', e));
    END;
    CALL owner_prepared_guard(@@GLOBAL.max_prepared_stmt_count DIV 2);
  END;
  -- the memory owners' sessions keep, once the server's has grown past the mark
  BEGIN
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
      DECLARE e TEXT;
      GET DIAGNOSTICS CONDITION 1 e = MESSAGE_TEXT;
      CALL lock_guard_failed('memory', e);
      SET failed = CONCAT_WS('; ', failed, CONCAT('memory: ', e));
    END;
    CALL owner_memory_guard(owner_memory_mark(), owner_account_memory());
  END;
  -- the server's connections, when the room kept for the office and the hosts is short
  BEGIN
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
      DECLARE e TEXT;
      GET DIAGNOSTICS CONDITION 1 e = MESSAGE_TEXT;
      CALL lock_guard_failed('connections', e);
      SET failed = CONCAT_WS('; ', failed, CONCAT('connections: ', e));
    END;
    CALL owner_connection_guard(owner_connection_room());
  END;
END//

CREATE EVENT `owner_lock_guard` ON SCHEDULE EVERY 1 SECOND DO CALL owner_lock_guard()//

-- The statement time of owners' sessions, for a session that lifted its own
-- (SET max_statement_time, SET STATEMENT ... FOR): an owner's statement that
-- has run `a_seconds` or more is ended as the lock guard ends a session, and
-- recorded in the same way. Its event looks once a minute for a statement a
-- minute past owner_statement_seconds(), so the server's session list is read
-- once a minute for it.
CREATE PROCEDURE owner_statement_guard(a_seconds INT)
BEGIN
  DECLARE done TINYINT DEFAULT 0;
  DECLARE victim, ran BIGINT;
  DECLARE failed TEXT DEFAULT NULL;
  DECLARE long_ones CURSOR FOR
    SELECT p.`ID`, p.`TIME_MS` FROM information_schema.`PROCESSLIST` p
    JOIN `account` a ON a.`name` = CONVERT(p.`USER` USING utf8mb4) COLLATE utf8mb4_bin
    WHERE a.`staff` = 0 AND a.`userid` > 0 AND p.`COMMAND` NOT IN ('Sleep', 'Connect', 'Killed')
      AND p.`TIME_MS` >= 1000 * a_seconds;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = 1;
  BEGIN
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
      DECLARE e TEXT;
      GET DIAGNOSTICS CONDITION 1 e = MESSAGE_TEXT;
      CALL lock_guard_failed('statement time', e);
      SET failed = CONCAT('owner_statement_guard: ', e);
    END;
    OPEN long_ones;
    long_loop: LOOP
      FETCH long_ones INTO victim, ran;
      IF done THEN
        LEAVE long_loop;
      END IF;
      CALL owner_lock_guard_end(victim, 'statement time', NULL, ran);
    END LOOP;
    CLOSE long_ones;
  END;
  IF failed IS NOT NULL THEN
    SET failed = LEFT(failed, 500);
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = failed;
  END IF;
END//

CREATE EVENT `owner_statement_guard` ON SCHEDULE EVERY 1 MINUTE DO CALL owner_statement_guard(owner_statement_seconds() + 60)//

-- A global status figure of the server (information_schema.GLOBAL_STATUS), 0 when it has none.
CREATE FUNCTION server_status(a_name VARCHAR(64)) RETURNS BIGINT NOT DETERMINISTIC READS SQL DATA
  RETURN COALESCE((SELECT CAST(s.`VARIABLE_VALUE` AS SIGNED) FROM information_schema.`GLOBAL_STATUS` s
                   WHERE s.`VARIABLE_NAME` = a_name), 0)//

-- Bars the owner's account `a_name` from signing in for `a_seconds` (its
-- sessions stay until the guard ends them): the account is locked, recorded
-- in `owner_bars` and as 'barred' in lock_guard_log; the guard lets it in
-- again at its first turn past that time (owner_bars_lift). A bar already
-- running is made no shorter.
CREATE PROCEDURE owner_bar(a_name VARCHAR(80) CHARSET utf8mb4 COLLATE utf8mb4_bin, a_seconds INT, a_reason VARCHAR(32))
BEGIN
  IF a_name IS NULL OR a_name NOT REGEXP '(?^)^[A-Za-z0-9_]{1,32}$'
     OR NOT EXISTS (SELECT 1 FROM `account` a WHERE a.`name` = a_name AND a.`staff` = 0 AND a.`userid` > 0) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'owner_bar: an owner''s account';
  END IF;
  -- locked first: a bar whose lock failed (the server's prepared statements
  -- full for a moment) leaves no row, and the next turn bars it again
  SET @hlx_bar = CONCAT('ALTER USER ', QUOTE(a_name), '@''%'' ACCOUNT LOCK');
  EXECUTE IMMEDIATE @hlx_bar;
  INSERT INTO `owner_bars` (`account`, `until`, `reason`)
    VALUES (a_name, SYSDATE(3) + INTERVAL a_seconds SECOND, a_reason)
    ON DUPLICATE KEY UPDATE `until` = GREATEST(`until`, VALUES(`until`)), `reason` = VALUES(`reason`);
  INSERT INTO `lock_guard_log` (`action`, `reason`, `account`, `waited_ms`)
    VALUES ('barred', a_reason, a_name, 1000 * a_seconds);
END//

-- Lets in again the accounts whose bar has run out (owner_bar), each
-- recorded as 'let in'; an account gone meanwhile leaves its bar too.
CREATE PROCEDURE owner_bars_lift()
BEGIN
  DECLARE who VARCHAR(80) CHARSET utf8mb4 COLLATE utf8mb4_bin;
  DECLARE why VARCHAR(32);
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET who = NULL;
  lift_loop: LOOP
    SET who = NULL;
    SELECT b.`account`, b.`reason` INTO who, why FROM `owner_bars` b WHERE b.`until` <= SYSDATE(3)
      ORDER BY b.`until` LIMIT 1;
    IF who IS NULL THEN
      LEAVE lift_loop;
    END IF;
    BEGIN
      -- an account no longer there
      DECLARE CONTINUE HANDLER FOR 1396 BEGIN END;
      SET @hlx_bar = CONCAT('ALTER USER ', QUOTE(who), '@''%'' ACCOUNT UNLOCK');
      EXECUTE IMMEDIATE @hlx_bar;
    END;
    DELETE FROM `owner_bars` WHERE `account` = who;
    INSERT INTO `lock_guard_log` (`action`, `reason`, `account`) VALUES ('let in', why, who);
  END LOOP;
END//

-- How long an account whose sessions took the server's prepared statements
-- again and again is barred from signing in (owner_prepared_guard): ten minutes.
CREATE FUNCTION owner_prepared_bar_seconds() RETURNS INT DETERMINISTIC NO SQL RETURN 600//

-- What an owner's account may hold of the server's memory, summed over its
-- sessions, and never lose a session to the prepared statements pass
-- (owner_prepared_guard): 4 MiB, ten clients' sessions.
CREATE FUNCTION owner_prepared_share() RETURNS BIGINT DETERMINISTIC NO SQL RETURN 4194304//

-- The server's prepared statements (max_prepared_stmt_count) are one count
-- for every session: an owner's session that holds them all would leave every
-- other session's statement refused (the client's driver prepares its
-- statements on the server). Once the count is at `a_mark` (the lock guard's
-- turn gives half the server's bound) or over, the owners' sessions are
-- ended, those of the account whose sessions take the most of the server's
-- memory between them first, its largest first (each prepared statement
-- holds its own: 15 to 35 KB; a client's session holds a few, and 150 to
-- 400 KB in all), until the count is under the mark; an account whose
-- sessions hold no more than owner_prepared_share() between them is never
-- taken. The count falls only as an ended session goes, which on a busy
-- server may take longer than the pass waits: the sessions already ended
-- count for nobody, and an owner that holds a client's share is not taken
-- for the statements of the sessions going. With each, every other session
-- of its account that holds more than a client's (over a megabyte) goes too.
-- Each is recorded as 'prepared statements'. An account three of whose sessions were ended so within a
-- minute (an owner that signs in again as fast as its sessions end and takes
-- the count anew) is barred from signing in for owner_prepared_bar_seconds()
-- (owner_bar); one client's session that holds much for a moment (a packet
-- it sends) is never barred. The server's session list is read only then.
CREATE PROCEDURE owner_prepared_guard(a_mark BIGINT)
BEGIN
  DECLARE victim BIGINT;
  DECLARE who VARCHAR(80) CHARSET utf8mb4 COLLATE utf8mb4_bin;
  DECLARE doing VARCHAR(64);
  DECLARE used BIGINT;
  DECLARE n INT DEFAULT 0;
  DECLARE waits INT;
  DECLARE share TINYINT;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET victim = NULL;
  CALL lock_guard_gone_table();
  CREATE TEMPORARY TABLE IF NOT EXISTS `prepared_guard_accounts` (
    `account` VARCHAR(80) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NOT NULL PRIMARY KEY
  ) ENGINE=MEMORY;
  DELETE FROM `prepared_guard_accounts`;
  CREATE TEMPORARY TABLE IF NOT EXISTS `prepared_guard_sessions` (
    `id`      BIGINT UNSIGNED NOT NULL PRIMARY KEY,
    `account` VARCHAR(80) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NOT NULL,
    `doing`   VARCHAR(64) NULL,
    `used`    BIGINT NOT NULL
  ) ENGINE=MEMORY;
  CREATE TEMPORARY TABLE IF NOT EXISTS `prepared_guard_totals` (
    `account` VARCHAR(80) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NOT NULL PRIMARY KEY,
    `used`    BIGINT NOT NULL
  ) ENGINE=MEMORY;
  prepared_loop: WHILE n < 200 DO
    SET victim = NULL;
    SET share = 1;
    -- the rest of an account ended in this pass, past a client's share
    IF EXISTS (SELECT 1 FROM `prepared_guard_accounts`) THEN
      SELECT p.`ID`, a.`name`, LEFT(CONCAT(p.`COMMAND`, ': ', COALESCE(p.`STATE`, '')), 64), p.`MEMORY_USED`
        INTO victim, who, doing, used
        FROM (SELECT p.`ID`, p.`USER`, p.`COMMAND`, p.`STATE`, p.`MEMORY_USED` FROM information_schema.`PROCESSLIST` p
              WHERE p.`COMMAND` <> 'Killed') p
        JOIN `account` a ON a.`name` = CONVERT(p.`USER` USING utf8mb4) COLLATE utf8mb4_bin
        JOIN `prepared_guard_accounts` e ON e.`account` = a.`name`
        WHERE a.`staff` = 0 AND a.`userid` > 0 AND p.`ID` NOT IN (SELECT g.`conn` FROM `lock_guard_gone` g)
          -- a barred account's sessions signed in before its bar go whole:
          -- each would take its share of the count anew before the next turn
          AND (p.`MEMORY_USED` > 1048576 OR EXISTS (SELECT 1 FROM `owner_bars` b WHERE b.`account` = a.`name`))
        ORDER BY p.`MEMORY_USED` DESC LIMIT 1;
    END IF;
    IF victim IS NULL AND server_status('PREPARED_STMT_COUNT') >= a_mark THEN
      SET share = 0;
      -- the owners' sessions as they are now, each with its account's total
      DELETE FROM `prepared_guard_sessions`;
      INSERT IGNORE INTO `prepared_guard_sessions` (`id`, `account`, `doing`, `used`)
        SELECT p.`ID`, a.`name`, LEFT(CONCAT(p.`COMMAND`, ': ', COALESCE(p.`STATE`, '')), 64), p.`MEMORY_USED`
        FROM (SELECT p.`ID`, p.`USER`, p.`COMMAND`, p.`STATE`, p.`MEMORY_USED` FROM information_schema.`PROCESSLIST` p
              WHERE p.`COMMAND` <> 'Killed') p
        JOIN `account` a ON a.`name` = CONVERT(p.`USER` USING utf8mb4) COLLATE utf8mb4_bin
        WHERE a.`staff` = 0 AND a.`userid` > 0 AND p.`ID` NOT IN (SELECT g.`conn` FROM `lock_guard_gone` g);
      DELETE FROM `prepared_guard_totals`;
      INSERT INTO `prepared_guard_totals` (`account`, `used`)
        SELECT s.`account`, SUM(s.`used`) FROM `prepared_guard_sessions` s GROUP BY s.`account`
        HAVING SUM(s.`used`) > owner_prepared_share();
      SELECT s.`id`, s.`account`, s.`doing`, s.`used` INTO victim, who, doing, used
        FROM `prepared_guard_sessions` s JOIN `prepared_guard_totals` t ON t.`account` = s.`account`
        ORDER BY t.`used` DESC, s.`used` DESC LIMIT 1;
    END IF;
    IF victim IS NULL THEN
      LEAVE prepared_loop;
    END IF;
    CALL owner_lock_guard_kill(victim, 'prepared statements', NULL, NULL, who, doing);
    INSERT IGNORE INTO `prepared_guard_accounts` (`account`) VALUES (who);
    IF NOT EXISTS (SELECT 1 FROM `owner_bars` b WHERE b.`account` = who)
       AND (SELECT COUNT(*) FROM `lock_guard_log` l
            WHERE l.`action` = 'ended' AND l.`reason` = 'prepared statements' AND l.`account` = who
              AND l.`at` >= SYSDATE(3) - INTERVAL 1 MINUTE) >= 3 THEN
      CALL owner_bar(who, owner_prepared_bar_seconds(), 'prepared statements');
    END IF;
    IF NOT share THEN
      -- its statements go with it, as the session ends (a second at most)
      SET waits = 0;
      WHILE waits < 20 AND EXISTS (SELECT 1 FROM information_schema.`PROCESSLIST` p WHERE p.`ID` = victim) DO
        DO SLEEP(0.05);
        SET waits = waits + 1;
      END WHILE;
    END IF;
    SET n = n + 1;
  END WHILE;
END//

-- What an owner's account may keep of the server's memory, summed over its
-- sessions (their counted memory, MEMORY_USED of the session list), once the
-- server's memory has grown by owner_memory_mark(): 512 MiB, where the
-- client's largest statement, a 64 MB packet sent, takes about 190 MB of its
-- session while it runs and a client's session otherwise well under a
-- megabyte.
CREATE FUNCTION owner_account_memory() RETURNS BIGINT DETERMINISTIC NO SQL RETURN 536870912//

-- How much the server's counted memory (its global MEMORY_USED beyond what it
-- had at start) grows before the memory pass reads the session list: 1 GiB.
CREATE FUNCTION owner_memory_mark() RETURNS BIGINT DETERMINISTIC NO SQL RETURN 1073741824//

-- The memory owners' sessions keep (user variables, prepared statements,
-- temporary tables, held between statements and idle for hours): once the
-- server's counted memory has grown by `a_mark` (its own global figure, read
-- each turn; the session list is read only then), each account whose
-- sessions hold more than `a_account` between them has its sessions ended,
-- the largest first, until what is left is under it; each recorded as
-- 'memory'. An account three of whose sessions were ended so within a minute
-- is barred from signing in for owner_prepared_bar_seconds() (owner_bar).
CREATE PROCEDURE owner_memory_guard(a_mark BIGINT, a_account BIGINT)
BEGIN
  DECLARE victim BIGINT;
  DECLARE who VARCHAR(80) CHARSET utf8mb4 COLLATE utf8mb4_bin;
  DECLARE doing VARCHAR(64);
  DECLARE n INT DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET victim = NULL;
  IF server_status('MEMORY_USED') - server_status('MEMORY_USED_INITIAL') >= a_mark THEN
    CALL lock_guard_gone_table();
    CREATE TEMPORARY TABLE IF NOT EXISTS `memory_guard_sessions` (
      `id`      BIGINT UNSIGNED NOT NULL PRIMARY KEY,
      `account` VARCHAR(80) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NOT NULL,
      `doing`   VARCHAR(64) NULL,
      `used`    BIGINT NOT NULL
    ) ENGINE=MEMORY;
    DELETE FROM `memory_guard_sessions`;
    INSERT IGNORE INTO `memory_guard_sessions` (`id`, `account`, `doing`, `used`)
      SELECT p.`ID`, a.`name`, LEFT(CONCAT(p.`COMMAND`, ': ', COALESCE(p.`STATE`, '')), 64), p.`MEMORY_USED`
      FROM (SELECT p.`ID`, p.`USER`, p.`COMMAND`, p.`STATE`, p.`MEMORY_USED` FROM information_schema.`PROCESSLIST` p
            WHERE p.`COMMAND` <> 'Killed') p
      JOIN `account` a ON a.`name` = CONVERT(p.`USER` USING utf8mb4) COLLATE utf8mb4_bin
      WHERE a.`staff` = 0 AND a.`userid` > 0 AND p.`ID` NOT IN (SELECT g.`conn` FROM `lock_guard_gone` g);
    memory_loop: WHILE n < 400 DO
      SET victim = NULL;
      SELECT s.`id`, s.`account`, s.`doing` INTO victim, who, doing
        FROM `memory_guard_sessions` s
        JOIN (SELECT m.`account` FROM `memory_guard_sessions` m GROUP BY m.`account`
              HAVING SUM(m.`used`) > a_account) o ON o.`account` = s.`account`
        ORDER BY s.`used` DESC LIMIT 1;
      IF victim IS NULL THEN
        LEAVE memory_loop;
      END IF;
      DELETE FROM `memory_guard_sessions` WHERE `id` = victim;
      CALL owner_lock_guard_kill(victim, 'memory', NULL, NULL, who, doing);
      IF NOT EXISTS (SELECT 1 FROM `owner_bars` b WHERE b.`account` = who)
         AND (SELECT COUNT(*) FROM `lock_guard_log` l
              WHERE l.`action` = 'ended' AND l.`reason` = 'memory' AND l.`account` = who
                AND l.`at` >= SYSDATE(3) - INTERVAL 1 MINUTE) >= 3 THEN
        CALL owner_bar(who, owner_prepared_bar_seconds(), 'memory');
      END IF;
      SET n = n + 1;
    END WHILE;
  END IF;
END//

-- The room of the server's connections (max_connections) that owners' sessions
-- leave for the office, the hosts and the owners signing in: a twentieth of
-- them, at least ten.
CREATE FUNCTION owner_connection_room() RETURNS INT NOT DETERMINISTIC NO SQL
  RETURN GREATEST(10, CAST(@@GLOBAL.max_connections AS SIGNED) DIV 20)//

-- Once fewer than `a_room` of the server's connections are free, the owners'
-- sessions are ended until that many are: each time a session of the account
-- that holds the most (of those holding more than two, a running client's
-- two hot links), its longest idle first, then its longest running; each is
-- recorded as 'connections'. So that some owners' sessions, each account
-- within its own bound, never leave the office, the hosts or the other
-- owners no connection. The server's session list is read only then.
CREATE PROCEDURE owner_connection_guard(a_room INT)
BEGIN
  DECLARE short_by INT;
  DECLARE victim BIGINT;
  DECLARE who VARCHAR(80) CHARSET utf8mb4 COLLATE utf8mb4_bin;
  DECLARE doing VARCHAR(64);
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET victim = NULL;
  SET short_by = a_room - (CAST(@@GLOBAL.max_connections AS SIGNED) - server_status('THREADS_CONNECTED'));
  IF short_by > 0 THEN
    CALL lock_guard_gone_table();
    CREATE TEMPORARY TABLE IF NOT EXISTS `connection_guard_sessions` (
      `id`      BIGINT UNSIGNED NOT NULL PRIMARY KEY,
      `account` VARCHAR(80) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NOT NULL,
      `doing`   VARCHAR(64) NULL,
      `idle`    TINYINT NOT NULL,
      `ran_ms`  BIGINT NOT NULL
    ) ENGINE=MEMORY;
    DELETE FROM `connection_guard_sessions`;
    INSERT IGNORE INTO `connection_guard_sessions` (`id`, `account`, `doing`, `idle`, `ran_ms`)
      SELECT p.`ID`, a.`name`, LEFT(CONCAT(p.`COMMAND`, ': ', COALESCE(p.`STATE`, '')), 64), p.`COMMAND` = 'Sleep',
             p.`TIME_MS`
      FROM (SELECT p.`ID`, p.`USER`, p.`COMMAND`, p.`STATE`, p.`TIME_MS` FROM information_schema.`PROCESSLIST` p
            WHERE p.`COMMAND` <> 'Killed') p
      JOIN `account` a ON a.`name` = CONVERT(p.`USER` USING utf8mb4) COLLATE utf8mb4_bin
      WHERE a.`staff` = 0 AND a.`userid` > 0 AND p.`ID` NOT IN (SELECT g.`conn` FROM `lock_guard_gone` g);
    connections_loop: WHILE short_by > 0 DO
      SET victim = NULL;
      SELECT s.`id`, s.`account`, s.`doing` INTO victim, who, doing
        FROM `connection_guard_sessions` s
        JOIN (SELECT c.`account`, COUNT(*) AS `held` FROM `connection_guard_sessions` c
              GROUP BY c.`account` HAVING COUNT(*) > 2 ORDER BY `held` DESC LIMIT 1) m ON m.`account` = s.`account`
        ORDER BY s.`idle` DESC, s.`ran_ms` DESC LIMIT 1;
      IF victim IS NULL THEN
        LEAVE connections_loop;
      END IF;
      DELETE FROM `connection_guard_sessions` WHERE `id` = victim;
      CALL owner_lock_guard_kill(victim, 'connections', NULL, NULL, who, doing);
      SET short_by = short_by - 1;
    END WHILE;
  END IF;
END//

-- An owner's transaction kept open: a session whose transaction began
-- `a_seconds` or more ago is ended, whatever it does (idle, waiting, running),
-- and recorded as 'transaction time'. An open transaction, even one that only
-- reads, keeps the rows' old versions for its view: the server's cleanup of
-- them waits, for every league, as long as the oldest lives. No client's
-- transaction lasts as long as its statement bound. Its event looks once a
-- minute for a transaction a minute past owner_statement_seconds().
CREATE PROCEDURE owner_transaction_guard(a_seconds INT)
BEGIN
  DECLARE done TINYINT DEFAULT 0;
  DECLARE victim, lasted BIGINT;
  DECLARE who VARCHAR(80);
  DECLARE doing VARCHAR(64);
  DECLARE old_ones CURSOR FOR
    SELECT p.`ID`, 1000 * TIMESTAMPDIFF(SECOND, t.`trx_started`, NOW()), a.`name`,
           LEFT(CONCAT(p.`COMMAND`, ': ', COALESCE(p.`STATE`, '')), 64)
    FROM information_schema.`INNODB_TRX` t
    JOIN information_schema.`PROCESSLIST` p ON p.`ID` = t.`trx_mysql_thread_id`
    JOIN `account` a ON a.`name` = CONVERT(p.`USER` USING utf8mb4) COLLATE utf8mb4_bin
    WHERE a.`staff` = 0 AND a.`userid` > 0 AND p.`COMMAND` <> 'Killed' AND t.`trx_mysql_thread_id` <> 0
      AND t.`trx_started` <= NOW() - INTERVAL a_seconds SECOND;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = 1;
  CALL lock_guard_gone_table();
  OPEN old_ones;
  old_loop: LOOP
    FETCH old_ones INTO victim, lasted, who, doing;
    IF done THEN
      LEAVE old_loop;
    END IF;
    IF victim NOT IN (SELECT g.`conn` FROM `lock_guard_gone` g) THEN
      CALL owner_lock_guard_kill(victim, 'transaction time', NULL, lasted, who, doing);
    END IF;
  END LOOP;
  CLOSE old_ones;
END//

CREATE EVENT `owner_transaction_guard` ON SCHEDULE EVERY 1 MINUTE
  DO CALL owner_transaction_guard(owner_statement_seconds() + 60)//

-- What an owner stores beyond its team files (owner_storage_add): its chat
-- attachments (by the sender's name, which chat_bi makes the owner's own) and
-- its uploads other than its team files. An owner keeps one upload row for
-- each team and code (the client finds that row and stores each new file into
-- it), so that no team file is counted twice as free. Whoever writes or
-- deletes a row, the count follows it; only an owner's own write is refused.
CREATE TRIGGER chat_storage_ai AFTER INSERT ON `chat` FOR EACH ROW
  CALL owner_storage_add(NEW.`from_username`, COALESCE(OCTET_LENGTH(NEW.`file`), 0))//

CREATE TRIGGER chat_storage_au AFTER UPDATE ON `chat` FOR EACH ROW
BEGIN
  IF NOT (BINARY NEW.`from_username` <=> BINARY OLD.`from_username`) THEN
    CALL owner_storage_add(OLD.`from_username`, -COALESCE(OCTET_LENGTH(OLD.`file`), 0));
    CALL owner_storage_add(NEW.`from_username`, COALESCE(OCTET_LENGTH(NEW.`file`), 0));
  ELSE
    CALL owner_storage_add(NEW.`from_username`,
                           COALESCE(OCTET_LENGTH(NEW.`file`), 0) - COALESCE(OCTET_LENGTH(OLD.`file`), 0));
  END IF;
END//

CREATE TRIGGER chat_storage_ad AFTER DELETE ON `chat` FOR EACH ROW
  CALL owner_storage_add(OLD.`from_username`, -COALESCE(OCTET_LENGTH(OLD.`file`), 0))//

CREATE TRIGGER blobs_storage_bi BEFORE INSERT ON `blobs` FOR EACH ROW
  SET NEW.`stored` = stored_upload_bytes(NEW.`username`, NEW.`lg`, NEW.`tm`, NEW.`typ`,
                                         COALESCE(OCTET_LENGTH(NEW.`data1`), 0) + COALESCE(OCTET_LENGTH(NEW.`data2`), 0))//

CREATE TRIGGER blobs_storage_bu BEFORE UPDATE ON `blobs` FOR EACH ROW
  SET NEW.`stored` = stored_upload_bytes(NEW.`username`, NEW.`lg`, NEW.`tm`, NEW.`typ`,
                                         COALESCE(OCTET_LENGTH(NEW.`data1`), 0) + COALESCE(OCTET_LENGTH(NEW.`data2`), 0))//

CREATE TRIGGER blobs_storage_ai AFTER INSERT ON `blobs` FOR EACH ROW
BEGIN
  IF NOT is_staff() AND (SELECT COUNT(*) FROM `blobs` b WHERE b.`lg` = NEW.`lg` AND b.`username` = NEW.`username`
                          AND b.`typ` = NEW.`typ` AND b.`tm` = NEW.`tm` LOCK IN SHARE MODE) > 1 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'This account has a row for this file already: the file goes into that row';
  END IF;
  CALL owner_storage_add(NEW.`username`, NEW.`stored`);
END//

CREATE TRIGGER blobs_storage_au AFTER UPDATE ON `blobs` FOR EACH ROW
BEGIN
  IF NOT is_staff() AND NOT (NEW.`lg` <=> OLD.`lg` AND BINARY NEW.`typ` <=> BINARY OLD.`typ` AND NEW.`tm` <=> OLD.`tm`)
     AND (SELECT COUNT(*) FROM `blobs` b WHERE b.`lg` = NEW.`lg` AND b.`username` = NEW.`username`
            AND b.`typ` = NEW.`typ` AND b.`tm` = NEW.`tm` LOCK IN SHARE MODE) > 1 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'This account has a row for this file already: the file goes into that row';
  END IF;
  IF BINARY NEW.`username` <=> BINARY OLD.`username` THEN
    CALL owner_storage_add(NEW.`username`, NEW.`stored` - OLD.`stored`);
  ELSE
    CALL owner_storage_add(OLD.`username`, -OLD.`stored`);
    CALL owner_storage_add(NEW.`username`, NEW.`stored`);
  END IF;
END//

CREATE TRIGGER blobs_storage_ad AFTER DELETE ON `blobs` FOR EACH ROW
  CALL owner_storage_add(OLD.`username`, -OLD.`stored`)//

-- Triggers: an owner's session writes only its own rows; the office and the
-- hosts write freely. The league password is hashed on its way in, whoever
-- writes it. The time columns the server fills in an owner's rows
-- (`updated_at`, `created_at`) take the server's own clock (server_now()),
-- never the session's (SET timestamp would date them at will).
CREATE TRIGGER property_bi BEFORE INSERT ON `property` FOR EACH ROW
BEGIN
  SET NEW.`pass` = password_hash(NEW.`pass`);
END//

CREATE TRIGGER property_bu BEFORE UPDATE ON `property` FOR EACH ROW
BEGIN
  DECLARE me INT DEFAULT owner_id();
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() THEN
    IF me IS NULL OR NOT (NEW.`userid` <=> OLD.`userid`) OR NOT (NEW.`pass` <=> OLD.`pass`)
       OR NOT (NEW.`custom_league` <=> OLD.`custom_league`) THEN
      CALL refuse('a franchise');
    ELSEIF OLD.`userid` <=> me THEN
      -- the owner files and cancels its own release: a request of 0 or 1 and
      -- its own mark or none; a mark another account left on the franchise
      -- goes with the owner's first write
      IF NEW.`remove_request` NOT IN (0, 1)
         OR NOT (NEW.`remove_userid` IN (0, me) OR NEW.`remove_userid` <=> OLD.`remove_userid`) THEN
        SIGNAL SQLSTATE '45000'
          SET MESSAGE_TEXT = 'A release request is 0 or 1, with this account''s own mark or none';
      END IF;
      IF NEW.`remove_userid` NOT IN (0, me) THEN
        SET NEW.`remove_userid` = 0;
      END IF;
    ELSEIF OLD.`remove_userid` <=> me THEN
      -- a releasing owner that no longer holds the franchise only clears its own mark
      IF NOT (NEW.`remove_userid` = 0 AND NEW.`remove_request` <=> OLD.`remove_request`) THEN
        CALL refuse('a franchise');
      END IF;
    ELSE
      CALL refuse('a franchise');
    END IF;
    SET NEW.`updated_at` = server_now();
  END IF;
  -- A hand-over, whoever makes it (the join host, the office): the release
  -- asked of the franchise ends with its owner. An owner that leaves a
  -- franchise carrying its own release mark has had its release done: that
  -- is recorded in `release_done`, until the owner clears it or is handed a
  -- franchise of that league again (its record then goes: it has no release
  -- to learn of); hand-overs to other owners leave it.
  -- Returned to league control (no owner), the franchise keeps the mark too
  -- (which that owner clears); handed to an owner, it starts with neither.
  IF NOT (NEW.`userid` <=> OLD.`userid`) THEN
    IF OLD.`userid` <> 0 AND OLD.`remove_userid` = OLD.`userid` THEN
      INSERT INTO `release_done` (`alias`, `userid`, `team`, `done_at`)
        VALUES (OLD.`alias`, OLD.`userid`, OLD.`tm`, server_now())
        ON DUPLICATE KEY UPDATE `team` = VALUES(`team`), `done_at` = VALUES(`done_at`);
    END IF;
    -- an owner holding a franchise of the league again has no release to learn of
    IF NEW.`userid` <> 0 THEN
      DELETE FROM `release_done` WHERE `alias` = NEW.`alias` AND `userid` = NEW.`userid`;
    END IF;
    SET NEW.`remove_request` = 0;
    IF NEW.`userid` <> 0 THEN
      SET NEW.`remove_userid` = 0;
    END IF;
  END IF;
  SET NEW.`pass` = password_hash(NEW.`pass`);
END//

-- an owner's activity record is its own, each of its texts one line
CREATE TRIGGER monitor_bi BEFORE INSERT ON `monitor` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_id() IS NULL OR NOT (NEW.`userid` <=> owner_id()) OR NOT names_owner(NEW.`username`)) THEN
    CALL refuse('an activity record');
  END IF;
  IF NOT is_staff() AND (has_control(NEW.`username`) OR has_control(NEW.`event`) OR has_control(NEW.`when`)
      OR has_control(NEW.`data`)) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'An activity record is one line: no control or line-breaking character in its texts';
  END IF;
END//

-- an owner's login line is one line (no CR, LF or other control character
-- to start a second line naming someone else) and names the owner; the
-- writing account is recorded
CREATE TRIGGER log_bi BEFORE INSERT ON `log` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND has_control(NEW.`data`) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'A login line is one line: no control or line-breaking character';
  END IF;
  IF NOT is_staff() AND NOT names_owner(NEW.`data`) THEN
    CALL refuse('a login line');
  END IF;
  SET NEW.`account` = session_account();
END//

CREATE TRIGGER blobs_bi BEFORE INSERT ON `blobs` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_name() IS NULL OR NOT (BINARY NEW.`username` <=> BINARY owner_name())
      OR NEW.`typ` IN ('Z', 'Y', 'Y1') OR NOT owns_team(NEW.`lg`, NEW.`tm`)) THEN
    CALL refuse('a file');
  END IF;
  IF NOT is_staff() THEN
    SET NEW.`lg` = league_spelling(NEW.`lg`);
    SET NEW.`updated_at` = server_now();
    -- one row a team and code of the owner's (the key blobs_one_file too,
    -- against two of its writes at once)
    IF EXISTS (SELECT 1 FROM `blobs` b WHERE b.`lg` = NEW.`lg` AND b.`username` = NEW.`username`
                 AND b.`typ` = NEW.`typ` AND b.`tm` = NEW.`tm` LOCK IN SHARE MODE) THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'This account has a row for this file already: the file goes into that row';
    END IF;
    SET NEW.`one_file` = NEW.`username`;
  END IF;
END//

CREATE TRIGGER blobs_bu BEFORE UPDATE ON `blobs` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_name() IS NULL OR NOT (BINARY OLD.`username` <=> BINARY owner_name())
      OR NOT (BINARY NEW.`username` <=> BINARY owner_name()) OR NEW.`typ` IN ('Z', 'Y', 'Y1')
      OR NOT owns_team(NEW.`lg`, NEW.`tm`)) THEN
    CALL refuse('a file');
  END IF;
  IF NOT is_staff() THEN
    SET NEW.`updated_at` = server_now();
  END IF;
END//

CREATE TRIGGER blobs_bd BEFORE DELETE ON `blobs` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_name() IS NULL OR NOT (BINARY OLD.`username` <=> BINARY owner_name())) THEN
    CALL refuse('a file');
  END IF;
END//

-- an upload record is the owner's, of one of its own teams, each of its
-- texts one line as the client writes it (no control or line-breaking
-- character in the result set, code, file name, result, stage or detail)
CREATE TRIGGER send_audit_bi BEFORE INSERT ON `send_audit` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_name() IS NULL OR NOT (BINARY NEW.`username` <=> BINARY owner_name())
      OR NOT owns_team(NEW.`league`, NEW.`team`)) THEN
    CALL refuse('an upload record');
  END IF;
  IF NOT is_staff() AND (has_control(NEW.`detail`) OR has_control(NEW.`packet`) OR has_control(NEW.`code`)
      OR has_control(NEW.`filename`) OR has_control(NEW.`result`) OR has_control(NEW.`stage`)) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'An upload record is one line: no control or line-breaking character in its texts';
  END IF;
  IF NOT is_staff() THEN
    SET NEW.`created_at` = server_now();
  END IF;
END//

CREATE TRIGGER send_audit_bd BEFORE DELETE ON `send_audit` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_name() IS NULL OR NOT (BINARY OLD.`username` <=> BINARY owner_name())) THEN
    CALL refuse('an upload record');
  END IF;
END//

-- An owner's result-set stamp is its own, never the league's `commish` row
-- (the league's newest result set, which the office and the hosts keep; no
-- owner's account is named so, whatever an earlier server let in), and its
-- result set and league are one line each (has_control), as the client
-- writes them.
CREATE TRIGGER stamps_bi BEFORE INSERT ON `stamps` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_name() IS NULL OR NOT (BINARY NEW.`username` <=> BINARY owner_name())
      OR LOWER(NEW.`username`) = 'commish') THEN
    CALL refuse('a result-set stamp');
  END IF;
  IF NOT is_staff() AND (has_control(NEW.`stamp`) OR has_control(NEW.`league`)) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'A result-set stamp is one line: no control or line-breaking character in its texts';
  END IF;
END//

CREATE TRIGGER stamps_bu BEFORE UPDATE ON `stamps` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_name() IS NULL OR NOT (BINARY OLD.`username` <=> BINARY owner_name())
      OR NOT (BINARY NEW.`username` <=> BINARY owner_name()) OR LOWER(OLD.`username`) = 'commish') THEN
    CALL refuse('a result-set stamp');
  END IF;
  IF NOT is_staff() AND (has_control(NEW.`stamp`) OR has_control(NEW.`league`)) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'A result-set stamp is one line: no control or line-breaking character in its texts';
  END IF;
END//

CREATE TRIGGER stamps_bd BEFORE DELETE ON `stamps` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_name() IS NULL OR NOT (BINARY OLD.`username` <=> BINARY owner_name())
      OR LOWER(OLD.`username`) = 'commish') THEN
    CALL refuse('a result-set stamp');
  END IF;
END//

-- A new offer comes from the writer's own team, as the client writes one: a
-- new offer (`updated` 2) whose record carries the sender's marks alone and
-- names the row's two teams (trade_offer_new_ok); its record, result set
-- and league are one line each (has_control), and its note shows as the
-- sender wrote it (has_note_control: its own line breaks, no other control
-- character, no direction mark or override).
CREATE TRIGGER trades8_bi BEFORE INSERT ON `trades8` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() THEN
    IF NOT owns_team(NEW.`league`, NEW.`fromTeam`) THEN
      CALL refuse('a trade offer');
    END IF;
    SET NEW.`league` = league_spelling(NEW.`league`);
    SET NEW.`sender` = owner_name();
    IF has_control(NEW.`tradeStr`) OR has_control(NEW.`stamp`) OR has_control(NEW.`league`) THEN
      SIGNAL SQLSTATE '45000'
        SET MESSAGE_TEXT = 'A trade offer''s record is one line: no control or line-breaking character in it';
    END IF;
    IF has_note_control(NEW.`msg`) THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
        'A trade offer''s note holds its own line breaks and nothing else that is no letter: no other control character, no direction mark';
    END IF;
    IF NOT (NEW.`updated` <=> 2) OR NOT trade_offer_new_ok(NEW.`tradeStr`, NEW.`fromTeam`, NEW.`toTeam`,
                                                        league_team_count(NEW.`league`)) THEN
      SIGNAL SQLSTATE '45000'
        SET MESSAGE_TEXT = 'A new trade offer carries only its sender''s marks and names the teams of its row';
    END IF;
  END IF;
END//

-- Either side of an offer marks it seen or changed (`updated` 0 or 1) and
-- adds its own status marks to the record; nothing else of the offer changes.
CREATE TRIGGER trades8_bu BEFORE UPDATE ON `trades8` FOR EACH ROW
BEGIN
  DECLARE sender TINYINT DEFAULT 0;
  DECLARE receiver TINYINT DEFAULT 0;
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() THEN
    SET sender = owns_team(OLD.`league`, OLD.`fromTeam`);
    SET receiver = owns_team(OLD.`league`, OLD.`toTeam`);
    IF NOT (sender OR receiver) THEN
      CALL refuse('a trade offer');
    END IF;
    IF NEW.`updated` NOT IN (0, 1)
       OR NOT (NEW.`league` <=> OLD.`league` AND NEW.`toTeam` <=> OLD.`toTeam` AND NEW.`fromTeam` <=> OLD.`fromTeam`
               AND NEW.`stamp` <=> OLD.`stamp` AND NEW.`lgown` <=> OLD.`lgown` AND NEW.`msg` <=> OLD.`msg`
               AND NEW.`tradeValFrom` <=> OLD.`tradeValFrom` AND NEW.`tradeValTo` <=> OLD.`tradeValTo`
               AND NEW.`tradeValVer` <=> OLD.`tradeValVer`)
       OR NOT trade_marks_only(OLD.`tradeStr`, NEW.`tradeStr`, sender, receiver) THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
        'An offer''s side marks it seen or changed and adds only its own status marks: nothing else of the offer changes';
    END IF;
  END IF;
END//

-- a logo row is the writer's own team's (else "not its own"), under a plain
-- logo file name (logo_file_ok) that is that team's logo file name
-- (logo_name_ok), each refused with its own reason; a team has one logo row,
-- its league's name compared letter case aside (the client's upload replaces
-- the row's picture in one statement)
CREATE PROCEDURE check_logo_name(a_league VARCHAR(64), a_team INT, a_name VARCHAR(255))
BEGIN
  IF NOT logo_file_ok(a_name) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
      'A logo''s name is a plain file name ending ".png": no folder, no "..", no blank or "." at its end';
  END IF;
  IF NOT logo_name_ok(a_league, a_team, a_name) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
      'A logo is stored under its own team''s logo file name, never under another team''s';
  END IF;
END//

-- The largest picture an owner stores as a logo: the client's own bound
-- (kLogoMaxBytes, src/server/logoupload.h), which no picture it uploads passes.
CREATE FUNCTION logo_max_bytes() RETURNS BIGINT DETERMINISTIC NO SQL
  RETURN 5 * 1048576//

-- An owner's logo picture is at most logo_max_bytes() and counts against the
-- owner's storage (`stored_by`, owner_storage_add: the triggers logos_storage_*).
CREATE PROCEDURE check_logo_picture(a_file LONGBLOB)
BEGIN
  IF COALESCE(OCTET_LENGTH(a_file), 0) > logo_max_bytes() THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'A logo is a picture of at most 5 MB';
  END IF;
END//

CREATE TRIGGER logos_bi BEFORE INSERT ON `logos` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND NOT owns_team(NEW.`league`, NEW.`team`) THEN
    CALL refuse('a team logo');
  END IF;
  IF NOT is_staff() THEN
    CALL check_logo_name(NEW.`league`, NEW.`team`, NEW.`name`);
  END IF;
  IF NOT is_staff() AND EXISTS (SELECT 1 FROM `logos` l WHERE LOWER(l.`league`) = LOWER(NEW.`league`)
                                  AND l.`team` = NEW.`team` LOCK IN SHARE MODE) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'A team has one logo row: the upload replaces its picture';
  END IF;
  IF NOT is_staff() THEN
    CALL check_logo_picture(NEW.`file`);
    SET NEW.`league` = league_spelling(NEW.`league`);
    SET NEW.`updated_at` = server_now();
    -- one row a team of an owner's writing, by the key logos_one_logo too
    SET NEW.`one_logo` = 1;
    SET NEW.`stored_by` = owner_name();
  END IF;
END//

CREATE TRIGGER logos_bu BEFORE UPDATE ON `logos` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND NOT (owns_team(OLD.`league`, OLD.`team`) AND owns_team(NEW.`league`, NEW.`team`)) THEN
    CALL refuse('a team logo');
  END IF;
  IF NOT is_staff() THEN
    CALL check_logo_name(NEW.`league`, NEW.`team`, NEW.`name`);
  END IF;
  IF NOT is_staff() THEN
    CALL check_logo_picture(NEW.`file`);
    SET NEW.`updated_at` = server_now();
    SET NEW.`stored_by` = owner_name();
  END IF;
END//

CREATE TRIGGER logos_bd BEFORE DELETE ON `logos` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND NOT owns_team(OLD.`league`, OLD.`team`) THEN
    CALL refuse('a team logo');
  END IF;
END//

-- A logo's picture counts against the storage of the owner that last wrote
-- it (`stored_by`), whoever writes or removes the row later.
CREATE TRIGGER logos_storage_ai AFTER INSERT ON `logos` FOR EACH ROW
  CALL owner_storage_add(NEW.`stored_by`, COALESCE(OCTET_LENGTH(NEW.`file`), 0))//

CREATE TRIGGER logos_storage_au AFTER UPDATE ON `logos` FOR EACH ROW
BEGIN
  CALL owner_storage_add(OLD.`stored_by`, -COALESCE(OCTET_LENGTH(OLD.`file`), 0));
  CALL owner_storage_add(NEW.`stored_by`, COALESCE(OCTET_LENGTH(NEW.`file`), 0));
END//

CREATE TRIGGER logos_storage_ad AFTER DELETE ON `logos` FOR EACH ROW
  CALL owner_storage_add(OLD.`stored_by`, -COALESCE(OCTET_LENGTH(OLD.`file`), 0))//

-- An owner's request is its own and starts as Pending with nothing of the
-- host's in it (no session, status, install code, claim or built league);
-- its league name is a custom league's (custom_league_name_ok), never the
-- name of another league; an owner has one Pending request at a time (kept
-- again by the unique key on `pending_owner`, which the triggers fill while
-- the request waits).
CREATE TRIGGER custom_bi BEFORE INSERT ON `custom` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() THEN
    IF owner_id() IS NULL OR NOT (NEW.`userid` <=> owner_id()) OR NOT (BINARY NEW.`username` <=> BINARY owner_name()) THEN
      CALL refuse('a custom league request');
    END IF;
    IF NOT (BINARY NEW.`action` <=> BINARY 'Pending') OR NEW.`status` IS NOT NULL OR NEW.`sess_code` IS NOT NULL
       OR NEW.`sess_start` IS NOT NULL OR NEW.`sess_stop` IS NOT NULL OR NEW.`sess_rpl` IS NOT NULL
       OR NEW.`install_code` IS NOT NULL OR NEW.`claimed` IS NOT NULL OR NEW.`built_lgid` <> 0
       OR NEW.`built_at` IS NOT NULL THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'A custom league request starts as Pending, with nothing of the host''s';
    END IF;
    IF NOT custom_league_name_ok(NEW.`league`) THEN
      SIGNAL SQLSTATE '45000'
        SET MESSAGE_TEXT = 'A custom league request names a custom league name ("Custom_...") that no other league has';
    END IF;
    IF NOT league_alias_ok(NEW.`lg_alias`) THEN
      SIGNAL SQLSTATE '45000'
        SET MESSAGE_TEXT = 'A custom league request names an alias that is a plain folder name (not empty, no / : < > | ? * .. or control character)';
    END IF;
    IF EXISTS (SELECT 1 FROM `custom` c WHERE c.`userid` = NEW.`userid` AND c.`action` = 'Pending' LOCK IN SHARE MODE) THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'This account has a custom league request pending already';
    END IF;
    SET NEW.`pending_owner` = NEW.`userid`;
  ELSEIF NOT (NEW.`action` <=> 'Pending') THEN
    SET NEW.`pending_owner` = NULL;
  END IF;
END//

-- An owner changes only its own request, and of it only the session: the
-- codes it moves as the client does (owner_session_step), the event's dates
-- and limit, and the status "Active" with a reset. The league it names, the
-- host's progress and the league the host built stay as they are.
CREATE TRIGGER custom_bu BEFORE UPDATE ON `custom` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() THEN
    IF owner_id() IS NULL OR NOT (OLD.`userid` <=> owner_id()) OR NOT (NEW.`userid` <=> owner_id())
       OR NOT (BINARY NEW.`username` <=> BINARY OLD.`username`) THEN
      CALL refuse('a custom league request');
    END IF;
    IF NOT (BINARY NEW.`action` <=> BINARY OLD.`action` AND BINARY NEW.`lg_alias` <=> BINARY OLD.`lg_alias`
            AND BINARY NEW.`league` <=> BINARY OLD.`league` AND BINARY NEW.`message` <=> BINARY OLD.`message`
            AND NEW.`install_code` <=> OLD.`install_code` AND NEW.`claimed` <=> OLD.`claimed`
            AND NEW.`built_lgid` <=> OLD.`built_lgid` AND NEW.`pending_owner` <=> OLD.`pending_owner`
            AND NEW.`built_at` <=> OLD.`built_at`)
       OR NOT owner_session_step(OLD.`sess_code`, NEW.`sess_code`)
       OR NOT (BINARY NEW.`status` <=> BINARY OLD.`status`
               OR (BINARY NEW.`status` <=> BINARY 'Active' AND BINARY NEW.`sess_code` <=> BINARY 'R')) THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'An owner changes only the session of its custom league request';
    END IF;
  END IF;
  -- a request that no longer waits holds no owner's place
  IF NOT (NEW.`action` <=> 'Pending') THEN
    SET NEW.`pending_owner` = NULL;
  END IF;
END//

CREATE TRIGGER custom_bd BEFORE DELETE ON `custom` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_id() IS NULL OR NOT (OLD.`userid` <=> owner_id())) THEN
    CALL refuse('a custom league request');
  END IF;
END//

-- A join request an owner files is its own, waits for the host, and carries
-- no hand-over of its own making (no hand-over text or date: `installStr`
-- empty, and a NULL one stored empty); each of its texts is one line, its message too (the
-- team name becomes the franchise's, which every owner's lists show), and
-- the team name holds no blank but the plain space and nothing that shows
-- nothing (has_unicode_blank: "Bay City Admirals" and the same with a
-- no-break space at its end or a word joiner in it would be two teams of
-- one name in every list), and is the client's (join_team_name_ok: the
-- characters its join check refuses, a path, a blank at an end or two
-- together are refused). An owner holds one franchise a league: a request
-- for a league the owner holds a franchise of is refused. A request of
-- another account is "not its own"; each other refusal says its reason.
CREATE TRIGGER join_bi BEFORE INSERT ON `join` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  -- a request without a hand-over holds the empty one, never NULL
  IF NOT is_staff() AND NEW.`installStr` IS NULL THEN
    SET NEW.`installStr` = '';
  END IF;
  IF NOT is_staff() AND (owner_id() IS NULL OR NOT (NEW.`userid` <=> owner_id())
      OR NOT (BINARY NEW.`username` <=> BINARY owner_name())) THEN
    CALL refuse('a join request');
  END IF;
  IF NOT is_staff() AND (NOT (BINARY NEW.`Action` <=> BINARY 'Pending') OR COALESCE(NEW.`installStr`, '') <> ''
      OR COALESCE(NEW.`claimed`, '') <> '' OR NEW.`DATE` IS NOT NULL) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'A join request starts as Pending, with no hand-over text, claim or date of its own';
  END IF;
  IF NOT is_staff() AND (has_control(NEW.`League`) OR has_control(NEW.`TeamName`) OR has_control(NEW.`Adoption`)
      OR has_control(NEW.`email`) OR has_control(NEW.`Password`) OR has_control(NEW.`Message`)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'A join request is one line: no control or line-breaking character in its texts';
  END IF;
  IF NOT is_staff() AND has_unicode_blank(NEW.`TeamName`) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'A team name holds no blank but the plain space, and no character that shows nothing';
  END IF;
  IF NOT is_staff() AND NOT join_team_name_ok(NEW.`League`, NEW.`TeamName`) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
      'A team name is its city prefix and a name without . , : _ - ? < > * & ^ % $ # @ ! ~ ( ) { } [ ] ; / \\ + = '' `, with no blank at an end and no two together';
  END IF;
  IF NOT is_staff() AND NOT join_league_open(owner_id(), NEW.`League`) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'A private league is joined only after its unlock code has opened it';
  END IF;
  IF NOT is_staff() AND EXISTS (SELECT 1 FROM `property` p WHERE p.`userid` = owner_id()
                                  AND (p.`lg` = NEW.`League` OR p.`alias` = NEW.`League`) LOCK IN SHARE MODE) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'This account holds a franchise of this league already: an owner holds one franchise a league';
  END IF;
  -- the owner's requests waiting, as committed (a locking read, whatever the
  -- session's isolation), and the earlier rows of the statement
  IF NOT is_staff() AND (SELECT COUNT(*) FROM `join` j WHERE j.`userid` = NEW.`userid`
                           AND j.`Action` IN ('Pending', 'Processing') LOCK IN SHARE MODE) >= owner_waiting_joins() THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
      'This account has 5 join requests waiting already: the join host answers them before it takes another';
  END IF;
END//

CREATE TRIGGER join_bd BEFORE DELETE ON `join` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_id() IS NULL OR NOT (OLD.`userid` <=> owner_id())) THEN
    CALL refuse('a join request');
  END IF;
END//

-- an owner writes its own account's row, its e-mail address one line (no
-- control or line-breaking character); of the office's message it only
-- marks it read ("R", all the client writes there)
CREATE TRIGGER member_bu BEFORE UPDATE ON `member` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_id() IS NULL OR NOT (OLD.`userid` <=> owner_id())) THEN
    CALL refuse('an account');
  END IF;
  IF NOT is_staff() AND has_control(NEW.`email`) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'An e-mail address is one line: no control or line-breaking character';
  END IF;
  IF NOT is_staff() AND NOT (NEW.`message` <=> OLD.`message`) AND NOT (BINARY NEW.`message` <=> BINARY 'R') THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'An owner marks the office''s message read ("R") and writes nothing else in it';
  END IF;
END//

-- an owner's message is its own, and each of its texts one line: no control
-- or line-breaking character (has_control) in the recipient, the stamp, the
-- message or the attachment's name, which the chat panes show as lines; the
-- attachment's name (none: '') is a plain file name (plain_name_ok), as the
-- receiving owner's machine saves the file under it
CREATE TRIGGER chat_bi BEFORE INSERT ON `chat` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_id() IS NULL OR NOT (NEW.`from_userid` <=> owner_id())
      OR NOT (BINARY NEW.`from_username` <=> BINARY owner_name())) THEN
    CALL refuse('a chat message');
  END IF;
  IF NOT is_staff() AND (has_control(NEW.`to_owner`) OR has_control(NEW.`stamp`) OR has_control(NEW.`message`)
      OR has_control(NEW.`filename`)) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'A chat message is one line: no control or line-breaking character in its texts';
  END IF;
  IF NOT is_staff() AND CHAR_LENGTH(NEW.`filename`) > 0 AND NOT plain_name_ok(NEW.`filename`) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'An attachment''s name is a plain file name: no folder, no "..", none of \\ / : < > " | ? *';
  END IF;
END//

-- an attachment goes into the owner's own message row
CREATE TRIGGER chat_bu BEFORE UPDATE ON `chat` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_id() IS NULL OR NOT (OLD.`from_userid` <=> owner_id())
      OR NOT (BINARY OLD.`from_username` <=> BINARY owner_name())) THEN
    CALL refuse('a chat message');
  END IF;
END//

-- an owner's presence is its own, its area and status one line each (no
-- control or line-breaking character), and seen at the server's own time
CREATE TRIGGER chat_presence_bi BEFORE INSERT ON `chat_presence` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_name() IS NULL OR NOT (BINARY NEW.`username` <=> BINARY owner_name())) THEN
    CALL refuse('a chat presence');
  END IF;
  IF NOT is_staff() AND (has_control(NEW.`area`) OR has_control(NEW.`status`)) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'A chat presence is one line: no control or line-breaking character in its area or status';
  END IF;
  IF NOT is_staff() THEN
    SET NEW.`last_seen` = server_now();
  END IF;
END//

-- an owner's client clears only its own record of a completed release
CREATE TRIGGER release_done_bd BEFORE DELETE ON `release_done` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_id() IS NULL OR NOT (OLD.`userid` <=> owner_id())) THEN
    CALL refuse('a release record');
  END IF;
END//

CREATE TRIGGER chat_presence_bd BEFORE DELETE ON `chat_presence` FOR EACH ROW
BEGIN
  IF NOT is_staff() THEN
    CALL check_owner_session();
  END IF;
  IF NOT is_staff() AND (owner_name() IS NULL OR NOT (BINARY OLD.`username` <=> BINARY owner_name())) THEN
    CALL refuse('a chat presence');
  END IF;
END//

-- What an owner adds to the league's rows of text counts against its bounds
-- (owner_adds): a row it writes, a row of its changed or removed by anyone.
-- The counts follow the rows' owner (the account named in the row, which the
-- triggers above make the writer's own).
-- A row of the tables that only take new rows (chat, log, monitor, send_audit,
-- trades8, join: no key of theirs but the number the server gives, so no
-- insert of theirs meets a row already there) is counted before it goes in,
-- after the table's own checks (FOLLOWS): the table's counter is taken for
-- the statement's length from the row's going in (innodb_autoinc_lock_mode=0),
-- and a count made after it would hold every other owner's insert into the
-- table behind the count's own row lock (the sign-ins of a sim event queued
-- one at a time on the log and activity records). A row refused by its count
-- takes no number. A table that an upsert writes counts after the row (an
-- insert that meets a row there becomes that row's update, counted as such).

CREATE TRIGGER chat_adds_bi BEFORE INSERT ON `chat` FOR EACH ROW FOLLOWS chat_bi
  CALL owner_adds(NEW.`from_username`, IF(is_staff(), 0, 1), row_bytes(OCTET_LENGTH(COALESCE(NEW.`message`, '')) + OCTET_LENGTH(COALESCE(NEW.`to_owner`, '')) + OCTET_LENGTH(COALESCE(NEW.`stamp`, '')) + OCTET_LENGTH(COALESCE(NEW.`filename`, ''))))//

CREATE TRIGGER chat_adds_ad AFTER DELETE ON `chat` FOR EACH ROW
  CALL owner_adds(OLD.`from_username`, 0, -row_bytes(OCTET_LENGTH(COALESCE(OLD.`message`, '')) + OCTET_LENGTH(COALESCE(OLD.`to_owner`, '')) + OCTET_LENGTH(COALESCE(OLD.`stamp`, '')) + OCTET_LENGTH(COALESCE(OLD.`filename`, ''))))//

CREATE TRIGGER log_adds_bi BEFORE INSERT ON `log` FOR EACH ROW FOLLOWS log_bi
  CALL owner_adds(NEW.`account`, IF(is_staff(), 0, 1), row_bytes(OCTET_LENGTH(COALESCE(NEW.`data`, ''))))//

CREATE TRIGGER log_adds_ad AFTER DELETE ON `log` FOR EACH ROW
  CALL owner_adds(OLD.`account`, 0, -row_bytes(OCTET_LENGTH(COALESCE(OLD.`data`, ''))))//

CREATE TRIGGER monitor_adds_bi BEFORE INSERT ON `monitor` FOR EACH ROW FOLLOWS monitor_bi
  CALL owner_adds(NEW.`username`, IF(is_staff(), 0, 1), row_bytes(OCTET_LENGTH(COALESCE(NEW.`event`, '')) + OCTET_LENGTH(COALESCE(NEW.`when`, '')) + OCTET_LENGTH(COALESCE(NEW.`data`, ''))))//

CREATE TRIGGER monitor_adds_ad AFTER DELETE ON `monitor` FOR EACH ROW
  CALL owner_adds(OLD.`username`, 0, -row_bytes(OCTET_LENGTH(COALESCE(OLD.`event`, '')) + OCTET_LENGTH(COALESCE(OLD.`when`, '')) + OCTET_LENGTH(COALESCE(OLD.`data`, ''))))//

CREATE TRIGGER send_audit_adds_bi BEFORE INSERT ON `send_audit` FOR EACH ROW FOLLOWS send_audit_bi
  CALL owner_adds(NEW.`username`, IF(is_staff(), 0, 1), row_bytes(OCTET_LENGTH(COALESCE(NEW.`packet`, '')) + OCTET_LENGTH(COALESCE(NEW.`code`, '')) + OCTET_LENGTH(COALESCE(NEW.`filename`, '')) + OCTET_LENGTH(COALESCE(NEW.`result`, '')) + OCTET_LENGTH(COALESCE(NEW.`stage`, '')) + OCTET_LENGTH(COALESCE(NEW.`detail`, ''))))//

CREATE TRIGGER send_audit_adds_ad AFTER DELETE ON `send_audit` FOR EACH ROW
  CALL owner_adds(OLD.`username`, 0, -row_bytes(OCTET_LENGTH(COALESCE(OLD.`packet`, '')) + OCTET_LENGTH(COALESCE(OLD.`code`, '')) + OCTET_LENGTH(COALESCE(OLD.`filename`, '')) + OCTET_LENGTH(COALESCE(OLD.`result`, '')) + OCTET_LENGTH(COALESCE(OLD.`stage`, '')) + OCTET_LENGTH(COALESCE(OLD.`detail`, ''))))//

CREATE TRIGGER trades8_adds_bi BEFORE INSERT ON `trades8` FOR EACH ROW FOLLOWS trades8_bi
  CALL owner_adds(NEW.`sender`, IF(is_staff(), 0, 1), row_bytes(OCTET_LENGTH(COALESCE(NEW.`tradeStr`, '')) + OCTET_LENGTH(COALESCE(NEW.`msg`, '')) + OCTET_LENGTH(COALESCE(NEW.`stamp`, '')) + OCTET_LENGTH(COALESCE(NEW.`league`, ''))))//

CREATE TRIGGER trades8_adds_au AFTER UPDATE ON `trades8` FOR EACH ROW
  CALL owner_adds(NEW.`sender`, 0, row_bytes(OCTET_LENGTH(COALESCE(NEW.`tradeStr`, '')) + OCTET_LENGTH(COALESCE(NEW.`msg`, '')) + OCTET_LENGTH(COALESCE(NEW.`stamp`, '')) + OCTET_LENGTH(COALESCE(NEW.`league`, ''))) - row_bytes(OCTET_LENGTH(COALESCE(OLD.`tradeStr`, '')) + OCTET_LENGTH(COALESCE(OLD.`msg`, '')) + OCTET_LENGTH(COALESCE(OLD.`stamp`, '')) + OCTET_LENGTH(COALESCE(OLD.`league`, ''))))//

CREATE TRIGGER trades8_adds_ad AFTER DELETE ON `trades8` FOR EACH ROW
  CALL owner_adds(OLD.`sender`, 0, -row_bytes(OCTET_LENGTH(COALESCE(OLD.`tradeStr`, '')) + OCTET_LENGTH(COALESCE(OLD.`msg`, '')) + OCTET_LENGTH(COALESCE(OLD.`stamp`, '')) + OCTET_LENGTH(COALESCE(OLD.`league`, ''))))//

CREATE TRIGGER stamps_adds_ai AFTER INSERT ON `stamps` FOR EACH ROW
  CALL owner_adds(NEW.`username`, IF(is_staff(), 0, 1), row_bytes(OCTET_LENGTH(COALESCE(NEW.`stamp`, '')) + OCTET_LENGTH(COALESCE(NEW.`league`, ''))))//

CREATE TRIGGER stamps_adds_au AFTER UPDATE ON `stamps` FOR EACH ROW
  CALL owner_adds(NEW.`username`, 0, row_bytes(OCTET_LENGTH(COALESCE(NEW.`stamp`, '')) + OCTET_LENGTH(COALESCE(NEW.`league`, ''))) - row_bytes(OCTET_LENGTH(COALESCE(OLD.`stamp`, '')) + OCTET_LENGTH(COALESCE(OLD.`league`, ''))))//

CREATE TRIGGER stamps_adds_ad AFTER DELETE ON `stamps` FOR EACH ROW
  CALL owner_adds(OLD.`username`, 0, -row_bytes(OCTET_LENGTH(COALESCE(OLD.`stamp`, '')) + OCTET_LENGTH(COALESCE(OLD.`league`, ''))))//

CREATE TRIGGER join_adds_bi BEFORE INSERT ON `join` FOR EACH ROW FOLLOWS join_bi
  CALL owner_adds(NEW.`username`, IF(is_staff(), 0, 1), row_bytes(OCTET_LENGTH(COALESCE(NEW.`Password`, '')) + OCTET_LENGTH(COALESCE(NEW.`email`, '')) + OCTET_LENGTH(COALESCE(NEW.`League`, '')) + OCTET_LENGTH(COALESCE(NEW.`TeamName`, '')) + OCTET_LENGTH(COALESCE(NEW.`Message`, '')) + OCTET_LENGTH(COALESCE(NEW.`Adoption`, '')) + OCTET_LENGTH(COALESCE(NEW.`installStr`, ''))))//

CREATE TRIGGER join_adds_au AFTER UPDATE ON `join` FOR EACH ROW
  CALL owner_adds(NEW.`username`, 0, row_bytes(OCTET_LENGTH(COALESCE(NEW.`Password`, '')) + OCTET_LENGTH(COALESCE(NEW.`email`, '')) + OCTET_LENGTH(COALESCE(NEW.`League`, '')) + OCTET_LENGTH(COALESCE(NEW.`TeamName`, '')) + OCTET_LENGTH(COALESCE(NEW.`Message`, '')) + OCTET_LENGTH(COALESCE(NEW.`Adoption`, '')) + OCTET_LENGTH(COALESCE(NEW.`installStr`, ''))) - row_bytes(OCTET_LENGTH(COALESCE(OLD.`Password`, '')) + OCTET_LENGTH(COALESCE(OLD.`email`, '')) + OCTET_LENGTH(COALESCE(OLD.`League`, '')) + OCTET_LENGTH(COALESCE(OLD.`TeamName`, '')) + OCTET_LENGTH(COALESCE(OLD.`Message`, '')) + OCTET_LENGTH(COALESCE(OLD.`Adoption`, '')) + OCTET_LENGTH(COALESCE(OLD.`installStr`, ''))))//

CREATE TRIGGER join_adds_ad AFTER DELETE ON `join` FOR EACH ROW
  CALL owner_adds(OLD.`username`, 0, -row_bytes(OCTET_LENGTH(COALESCE(OLD.`Password`, '')) + OCTET_LENGTH(COALESCE(OLD.`email`, '')) + OCTET_LENGTH(COALESCE(OLD.`League`, '')) + OCTET_LENGTH(COALESCE(OLD.`TeamName`, '')) + OCTET_LENGTH(COALESCE(OLD.`Message`, '')) + OCTET_LENGTH(COALESCE(OLD.`Adoption`, '')) + OCTET_LENGTH(COALESCE(OLD.`installStr`, ''))))//

CREATE TRIGGER custom_adds_ai AFTER INSERT ON `custom` FOR EACH ROW
  CALL owner_adds(NEW.`username`, IF(is_staff(), 0, 1), row_bytes(OCTET_LENGTH(COALESCE(NEW.`league`, '')) + OCTET_LENGTH(COALESCE(NEW.`lg_alias`, '')) + OCTET_LENGTH(COALESCE(NEW.`init`, '')) + OCTET_LENGTH(COALESCE(NEW.`init_advanced`, '')) + OCTET_LENGTH(COALESCE(NEW.`message`, '')) + OCTET_LENGTH(COALESCE(NEW.`status`, '')) + OCTET_LENGTH(COALESCE(NEW.`sess_code`, '')) + OCTET_LENGTH(COALESCE(NEW.`sess_start`, '')) + OCTET_LENGTH(COALESCE(NEW.`sess_stop`, '')) + OCTET_LENGTH(COALESCE(NEW.`sess_rpl`, '')) + OCTET_LENGTH(COALESCE(NEW.`install_code`, '')) + OCTET_LENGTH(COALESCE(NEW.`claimed`, ''))))//

CREATE TRIGGER custom_adds_au AFTER UPDATE ON `custom` FOR EACH ROW
  CALL owner_adds(NEW.`username`, 0, row_bytes(OCTET_LENGTH(COALESCE(NEW.`league`, '')) + OCTET_LENGTH(COALESCE(NEW.`lg_alias`, '')) + OCTET_LENGTH(COALESCE(NEW.`init`, '')) + OCTET_LENGTH(COALESCE(NEW.`init_advanced`, '')) + OCTET_LENGTH(COALESCE(NEW.`message`, '')) + OCTET_LENGTH(COALESCE(NEW.`status`, '')) + OCTET_LENGTH(COALESCE(NEW.`sess_code`, '')) + OCTET_LENGTH(COALESCE(NEW.`sess_start`, '')) + OCTET_LENGTH(COALESCE(NEW.`sess_stop`, '')) + OCTET_LENGTH(COALESCE(NEW.`sess_rpl`, '')) + OCTET_LENGTH(COALESCE(NEW.`install_code`, '')) + OCTET_LENGTH(COALESCE(NEW.`claimed`, ''))) - row_bytes(OCTET_LENGTH(COALESCE(OLD.`league`, '')) + OCTET_LENGTH(COALESCE(OLD.`lg_alias`, '')) + OCTET_LENGTH(COALESCE(OLD.`init`, '')) + OCTET_LENGTH(COALESCE(OLD.`init_advanced`, '')) + OCTET_LENGTH(COALESCE(OLD.`message`, '')) + OCTET_LENGTH(COALESCE(OLD.`status`, '')) + OCTET_LENGTH(COALESCE(OLD.`sess_code`, '')) + OCTET_LENGTH(COALESCE(OLD.`sess_start`, '')) + OCTET_LENGTH(COALESCE(OLD.`sess_stop`, '')) + OCTET_LENGTH(COALESCE(OLD.`sess_rpl`, '')) + OCTET_LENGTH(COALESCE(OLD.`install_code`, '')) + OCTET_LENGTH(COALESCE(OLD.`claimed`, ''))))//

CREATE TRIGGER custom_adds_ad AFTER DELETE ON `custom` FOR EACH ROW
  CALL owner_adds(OLD.`username`, 0, -row_bytes(OCTET_LENGTH(COALESCE(OLD.`league`, '')) + OCTET_LENGTH(COALESCE(OLD.`lg_alias`, '')) + OCTET_LENGTH(COALESCE(OLD.`init`, '')) + OCTET_LENGTH(COALESCE(OLD.`init_advanced`, '')) + OCTET_LENGTH(COALESCE(OLD.`message`, '')) + OCTET_LENGTH(COALESCE(OLD.`status`, '')) + OCTET_LENGTH(COALESCE(OLD.`sess_code`, '')) + OCTET_LENGTH(COALESCE(OLD.`sess_start`, '')) + OCTET_LENGTH(COALESCE(OLD.`sess_stop`, '')) + OCTET_LENGTH(COALESCE(OLD.`sess_rpl`, '')) + OCTET_LENGTH(COALESCE(OLD.`install_code`, '')) + OCTET_LENGTH(COALESCE(OLD.`claimed`, ''))))//

DELIMITER ;

-- The signed-in account's row of `account` (none for an account the league
-- does not know), for the owner views: USER() keeps the signed-in name inside
-- a view, and a subquery on this view does not depend on the row it filters,
-- so the server reads it once per statement where a stored function would run
-- for every row.
CREATE SQL SECURITY DEFINER VIEW `session_owner` AS
  SELECT a.`name`, a.`userid`, a.`staff` FROM `account` a WHERE a.`name` = SUBSTRING_INDEX(USER(), '@', 1);

-- ---------------------------------------------------------------------------
-- hlx8: the league as an account sees it. Each view has its table's name and
-- columns; the office sees every row.
CREATE DATABASE IF NOT EXISTS hlx8 CHARACTER SET utf8mb4;
USE hlx8;

-- Every franchise; the league password only of the owner's own teams.
CREATE SQL SECURITY DEFINER VIEW `property` AS
  SELECT p.`id`, p.`userid`, p.`lgid`, p.`lg`, p.`alias`, p.`tm`,
         IF(hlx8_data.viewer_is_staff() OR p.`userid` = hlx8_data.viewer_id(), p.`pass`, '') AS `pass`,
         p.`tmname`, p.`tmlong`, p.`loc`, p.`park`, p.`prefix`, p.`suffix`, p.`remove_request`, p.`remove_userid`,
         p.`updated_by_host`, p.`updated_at`
  FROM hlx8_data.`property` p;

-- The filters below read the session's account once per statement (a
-- subquery on session_owner, which does not depend on the row) and compare
-- it with indexed columns of the same binary collation, so that a statement
-- reaches its rows through the indexes its own WHERE names.
CREATE SQL SECURITY DEFINER VIEW `monitor` AS
  SELECT * FROM hlx8_data.`monitor` m
  WHERE (SELECT o.`staff` FROM hlx8_data.`session_owner` o) = 1 OR m.`userid` = (SELECT o.`userid` FROM hlx8_data.`session_owner` o WHERE o.`staff` = 0 AND o.`userid` > 0);

CREATE SQL SECURITY DEFINER VIEW `log` AS
  SELECT * FROM hlx8_data.`log` l WHERE (SELECT o.`staff` FROM hlx8_data.`session_owner` o) = 1;

-- The league's own files, and the owner's uploads.
CREATE SQL SECURITY DEFINER VIEW `blobs` AS
  SELECT * FROM hlx8_data.`blobs` b
  WHERE b.`username` IS NULL OR b.`username` = '' OR (SELECT o.`staff` FROM hlx8_data.`session_owner` o) = 1
     OR b.`username` = (SELECT o.`name` FROM hlx8_data.`session_owner` o WHERE o.`staff` = 0 AND o.`userid` > 0);

CREATE SQL SECURITY DEFINER VIEW `send_audit` AS
  SELECT * FROM hlx8_data.`send_audit` a
  WHERE (SELECT o.`staff` FROM hlx8_data.`session_owner` o) = 1 OR a.`username` = (SELECT o.`name` FROM hlx8_data.`session_owner` o WHERE o.`staff` = 0 AND o.`userid` > 0);

-- Each league's newest result set, and the owner's own downloads.
CREATE SQL SECURITY DEFINER VIEW `stamps` AS
  SELECT * FROM hlx8_data.`stamps` s
  WHERE s.`username` = 'commish' OR (SELECT o.`staff` FROM hlx8_data.`session_owner` o) = 1
     OR s.`username` = (SELECT o.`name` FROM hlx8_data.`session_owner` o WHERE o.`staff` = 0 AND o.`userid` > 0);

-- Offers to or from one of the owner's teams: its franchise of the league,
-- or a team of its custom league that no franchise row of another account
-- names (as owns_team decides).
CREATE SQL SECURITY DEFINER VIEW `trades8` AS
  SELECT * FROM hlx8_data.`trades8` t
  WHERE (SELECT o.`staff` FROM hlx8_data.`session_owner` o) = 1
     OR EXISTS (SELECT 1 FROM hlx8_data.`property` p
                WHERE p.`alias` = t.`league` AND p.`userid` = (SELECT o.`userid` FROM hlx8_data.`session_owner` o WHERE o.`staff` = 0 AND o.`userid` > 0)
                  AND (p.`tm` = t.`toTeam` OR p.`tm` = t.`fromTeam`
                       OR (p.`custom_league` = 1
                           AND (NOT EXISTS (SELECT 1 FROM hlx8_data.`property` q WHERE q.`alias` = t.`league`
                                              AND q.`tm` = t.`toTeam` AND q.`userid` <> p.`userid`)
                                OR NOT EXISTS (SELECT 1 FROM hlx8_data.`property` q WHERE q.`alias` = t.`league`
                                                 AND q.`tm` = t.`fromTeam` AND q.`userid` <> p.`userid`)))));

CREATE SQL SECURITY DEFINER VIEW `version` AS SELECT * FROM hlx8_data.`version`;
CREATE SQL SECURITY DEFINER VIEW `logos` AS SELECT * FROM hlx8_data.`logos`;
CREATE SQL SECURITY DEFINER VIEW `language` AS SELECT * FROM hlx8_data.`language`;

CREATE SQL SECURITY DEFINER VIEW `custom` AS
  SELECT * FROM hlx8_data.`custom` c WHERE (SELECT o.`staff` FROM hlx8_data.`session_owner` o) = 1 OR c.`userid` = (SELECT o.`userid` FROM hlx8_data.`session_owner` o WHERE o.`staff` = 0 AND o.`userid` > 0);

CREATE SQL SECURITY DEFINER VIEW `join` AS
  SELECT * FROM hlx8_data.`join` j WHERE (SELECT o.`staff` FROM hlx8_data.`session_owner` o) = 1 OR j.`userid` = (SELECT o.`userid` FROM hlx8_data.`session_owner` o WHERE o.`staff` = 0 AND o.`userid` > 0);

CREATE SQL SECURITY DEFINER VIEW `host_status` AS SELECT * FROM hlx8_data.`host_status`;
CREATE SQL SECURITY DEFINER VIEW `portal` AS SELECT * FROM hlx8_data.`portal`;
CREATE SQL SECURITY DEFINER VIEW `today8` AS SELECT * FROM hlx8_data.`today8`;

-- The owner's own account row; member_names lists every account's name.
CREATE SQL SECURITY DEFINER VIEW `member` AS
  SELECT * FROM hlx8_data.`member` m WHERE (SELECT o.`staff` FROM hlx8_data.`session_owner` o) = 1 OR m.`userid` = (SELECT o.`userid` FROM hlx8_data.`session_owner` o WHERE o.`staff` = 0 AND o.`userid` > 0);

CREATE SQL SECURITY DEFINER VIEW `member_names` AS
  SELECT m.`id`, m.`userid`, m.`username` FROM hlx8_data.`member` m;

-- Every league; a private league's unlock code only for the office (an owner
-- asks league_unlock whether a typed code opens a league).
CREATE SQL SECURITY DEFINER VIEW `league` AS
  SELECT l.`id`, l.`lgnm`, l.`ai_level`, l.`status`, l.`days`, l.`draft`, l.`aux`, l.`sched`, l.`p_ros`, l.`b_ros`,
         l.`sd`, l.`tdp`, l.`dh`, l.`car`, l.`divs`, l.`tms`, l.`is_private`,
         IF(hlx8_data.viewer_is_staff(), l.`unlock_code`, '') AS `unlock_code`
  FROM hlx8_data.`league` l;
CREATE SQL SECURITY DEFINER VIEW `orphans` AS SELECT * FROM hlx8_data.`orphans`;

-- The Lobby, and what the owner sent or was sent.
CREATE SQL SECURITY DEFINER VIEW `chat` AS
  SELECT * FROM hlx8_data.`chat` c
  WHERE c.`to_owner` = '' OR (SELECT o.`staff` FROM hlx8_data.`session_owner` o) = 1
     OR c.`to_owner` = (SELECT o.`name` FROM hlx8_data.`session_owner` o WHERE o.`staff` = 0 AND o.`userid` > 0)
     OR c.`from_username` = (SELECT o.`name` FROM hlx8_data.`session_owner` o WHERE o.`staff` = 0 AND o.`userid` > 0);

CREATE SQL SECURITY DEFINER VIEW `chat_presence` AS SELECT * FROM hlx8_data.`chat_presence`;
CREATE SQL SECURITY DEFINER VIEW `banners` AS SELECT * FROM hlx8_data.`banners`;
-- an owner reads its own completed releases only
CREATE SQL SECURITY DEFINER VIEW `release_done` AS
  SELECT * FROM hlx8_data.`release_done` r
  WHERE (SELECT o.`staff` FROM hlx8_data.`session_owner` o) = 1 OR r.`userid` = (SELECT o.`userid` FROM hlx8_data.`session_owner` o WHERE o.`staff` = 0 AND o.`userid` > 0);
CREATE SQL SECURITY DEFINER VIEW `archive8` AS SELECT * FROM hlx8_data.`archive8`;
CREATE SQL SECURITY DEFINER VIEW `sim_daily` AS SELECT * FROM hlx8_data.`sim_daily`;
CREATE SQL SECURITY DEFINER VIEW `bios` AS SELECT * FROM hlx8_data.`bios`;

-- What the lock guard ended and where it failed: the office's alone.
CREATE SQL SECURITY DEFINER VIEW `lock_guard_log` AS
  SELECT * FROM hlx8_data.`lock_guard_log` g WHERE (SELECT o.`staff` FROM hlx8_data.`session_owner` o) = 1;

-- The signed-in account as the league knows it: the owner's user id (NULL
-- when the account is no owner's) and whether it is the league office's.
CREATE SQL SECURITY DEFINER VIEW `whoami` AS
  SELECT hlx8_data.viewer_id() AS `userid`, hlx8_data.viewer_name() AS `username`, hlx8_data.viewer_is_staff() AS `office`;

-- The check of a typed league password against the owner's own team.
CREATE FUNCTION team_password_ok(a_alias VARCHAR(64), a_typed VARCHAR(128)) RETURNS TINYINT
  NOT DETERMINISTIC READS SQL DATA SQL SECURITY DEFINER
  RETURN hlx8_data.team_password_ok(a_alias, a_typed);

-- The private league a typed unlock code opens, or NULL; an owner's wrong
-- codes are counted and limited.
CREATE FUNCTION league_unlock(a_code VARCHAR(255)) RETURNS VARCHAR(64) CHARSET utf8mb4
  NOT DETERMINISTIC MODIFIES SQL DATA SQL SECURITY DEFINER
  RETURN hlx8_data.league_unlock(a_code);
