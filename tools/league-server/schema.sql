-- The league database hlx8: every table the client reads or writes.
-- Loaded by tools/league-server/start inside the database hlx8 (after USE hlx8).
-- Files travel as BLOB columns of up to one 64 MB packet, hence LONGBLOB.
-- Rows the client inserts with an id of 0 get the next number of the table
-- (the server runs without NO_AUTO_VALUE_ON_ZERO).

SET NAMES utf8mb4;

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
  `pass`            VARCHAR(64) NOT NULL DEFAULT '',   -- the team's league password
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
  PRIMARY KEY (`id`),
  KEY `property_alias_user` (`alias`, `userid`),
  KEY `property_user` (`userid`),
  KEY `property_lg_user` (`lg`, `userid`),
  KEY `property_remove` (`alias`, `remove_userid`),
  KEY `property_lgid` (`lgid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Activity record: logins, league installations and failures, one row an event.
CREATE TABLE `monitor` (
  `id`       INT NOT NULL AUTO_INCREMENT,
  `userid`   INT NOT NULL DEFAULT 0,
  `username` VARCHAR(64) NOT NULL DEFAULT '',
  `event`    VARCHAR(255) NOT NULL DEFAULT '',      -- 'Login', alias + " installed.", 'Custom League Installed', ...
  `when`     VARCHAR(32) NOT NULL DEFAULT '',       -- client's local time, MM-DD-YYYY hh:mm:ss
  `data`     TEXT NULL,                             -- where the owner is, or nothing
  PRIMARY KEY (`id`),
  KEY `monitor_user` (`userid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Readable login lines ("... logged in on MM-DD at hh:mm via ...").
CREATE TABLE `log` (
  `id`   INT NOT NULL AUTO_INCREMENT,
  `data` TEXT NULL,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Stored files: owners' uploads (codes C, D, B, L, P, E, N), each league's result packet ('Z'), the league and
-- all-leagues records files ('Y', 'Y1') and the historical team table (name1 'Teams.csv').
-- Uploads find their row by lg, username, typ and tm, then update it by id.
CREATE TABLE `blobs` (
  `id`         INT NOT NULL AUTO_INCREMENT,
  `username`   VARCHAR(64) NULL,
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
  PRIMARY KEY (`id`),
  KEY `blobs_upload` (`lg`, `username`, `typ`, `tm`),
  KEY `blobs_typ` (`typ`, `lg`),
  KEY `blobs_name1` (`name1`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One row per upload batch: which files of which league went up, and whether they were recorded and verified.
CREATE TABLE `send_audit` (
  `id`         INT NOT NULL AUTO_INCREMENT,
  `username`   VARCHAR(64) NOT NULL DEFAULT '',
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
  KEY `send_audit_age` (`result`, `created_at`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The result set each account last downloaded per league; the 'commish' row holds the league's newest result set.
CREATE TABLE `stamps` (
  `id`       INT NOT NULL AUTO_INCREMENT,
  `username` VARCHAR(64) NOT NULL DEFAULT '',
  `stamp`    VARCHAR(32) NOT NULL DEFAULT '',       -- result-set id, such as 2026.45
  `league`   VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (`id`),
  UNIQUE KEY `stamps_league_user` (`league`, `username`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Trade offers between owners, one row an offer with its trade string and the note to the recipient.
CREATE TABLE `trades8` (
  `id`           INT NOT NULL AUTO_INCREMENT,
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
  `id`         INT NOT NULL AUTO_INCREMENT,
  `league`     VARCHAR(64) NOT NULL DEFAULT '',
  `team`       INT NOT NULL DEFAULT 0,
  `name`       VARCHAR(255) NOT NULL DEFAULT '',
  `file`       LONGBLOB NULL,
  `updated_at` DATETIME(6) NOT NULL DEFAULT CURRENT_TIMESTAMP(6) ON UPDATE CURRENT_TIMESTAMP(6),
  PRIMARY KEY (`id`),
  KEY `logos_team` (`league`, `team`)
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
  `id`            INT NOT NULL AUTO_INCREMENT,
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
  PRIMARY KEY (`id`),
  KEY `custom_pass_code` (`pass_code`),
  KEY `custom_lg_alias` (`lg_alias`),
  KEY `custom_league` (`league`),
  KEY `custom_action` (`action`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Requests to join a hosted league, keyed by the request token, with the host's progress and hand-over text.
CREATE TABLE `join` (
  `id`         INT NOT NULL AUTO_INCREMENT,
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
  `id`            INT NOT NULL AUTO_INCREMENT,
  `from_username` VARCHAR(64) NOT NULL DEFAULT '',
  `from_userid`   INT NOT NULL DEFAULT 0,
  `to_owner`      VARCHAR(64) NOT NULL DEFAULT '',  -- empty for the Lobby, "TECH SUPPORT", or one owner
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
