// An owner controls its own session: every session variable it may set and
// every transaction form it may use, attacked as a second owner would with
// real owner accounts on the local league server (and the league's hosts on
// the rows they write). The server's checks hold whatever the session says:
// a pattern's options are the pattern's own, no transaction of an owner takes
// a write or holds a row past its statement (XA among them: a prepared
// transaction holds nothing of the league, and the hosts end one that no
// session holds), and the server numbers an owner's rows itself. Every
// variable an owner may set is listed with what it does to the league.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/ownersql.h"
#include "support/scope_exit.h"
#include "support/sqlfixture_server.h"
#include "support/wait.h"

namespace {

// What a session variable an owner may set does to the league.
enum class Effect {
    Refused,   // the server refuses the setting to an owner (a right no owner has, or read-only in a session)
    TakenAway, // under it the server takes none of the owner's writes (attacked below)
    Checked,   // the checks hold under any value: set in the hostile session every owner-rights suite also runs in
    Harmless,  // it bears on nothing of the league's checks: the reason says why
};

struct VariableGroup {
    Effect effect;
    const char* why;
    std::vector<const char*> names;
};

// Every session variable of the server that a session may set, grouped by
// what it does when an owner sets it.
const std::vector<VariableGroup>& sessionVariables()
{
    static const std::vector<VariableGroup> groups = {
        {Effect::Refused, "needs a right no owner has (SUPER, BINLOG ADMIN, BINLOG REPLAY, FILE)",
         {"binlog_annotate_row_events", "binlog_direct_non_transactional_updates", "binlog_format", "binlog_row_image",
          "enforce_storage_engine", "gtid_domain_id", "gtid_seq_no", "innodb_tmpdir", "log_disabled_statements",
          "pseudo_thread_id", "server_id", "sql_log_bin", "sql_log_off", "wsrep_on"}},
        {Effect::Refused, "read-only in a session",
         {"max_allowed_packet", "max_user_connections", "net_buffer_length"}},
        {Effect::TakenAway,
         "a transaction of more than one statement: no write of an owner goes in inside one "
         "(ServerOwnerSession.NoWriteOfAnOwnerGoesInInsideATransaction)",
         {"autocommit", "completion_type"}},
        {Effect::TakenAway,
         "the session's own numbering of rows: no write of an owner goes in under it "
         "(ServerOwnerSession.NoSettingOrFailedStatementOfAnOwnerRunsATablesCounterUp)",
         {"auto_increment_increment", "auto_increment_offset", "insert_id"}},
        {Effect::Checked,
         "matching: every pattern of the league's routines sets its own options; the session's texts are "
         "turned into the columns' own before any check reads them "
         "(ServerOwnerSession.TheSessionsPatternOptionsForgeNoAcceptedOffer)",
         {"default_regex_flags", "character_set_client", "character_set_connection", "collation_connection"}},
        {Effect::Checked,
         "how the owner's statement turns its values into the columns' (the triggers and routines keep the mode "
         "they were made with, and check the values as stored)",
         {"sql_mode", "old_mode"}},
        {Effect::Checked,
         "the session's clock: the server fills an owner's times from its own clock "
         "(ServerOwnerRights.TheServerFillsTheTimesOfAnOwnersRowsFromItsOwnClock)",
         {"time_zone", "timestamp"}},
        {Effect::Checked,
         "what the checks read: READ UNCOMMITTED as the session's level takes every write away "
         "(ServerOwnerSession.NoWriteOfAnOwnerGoesInInsideATransaction); at every level, the session's or the next "
         "transaction's alone, the checks' locking reads read committed rows "
         "(ServerOwnerSession.NoIsolationOfAnOwnersTransactionLetsItsChecksReadUncommittedRows)",
         {"tx_isolation"}},
        {Effect::Checked,
         "the server's own checks of keys and constraints: its unique keys hold with them off, and it has no "
         "foreign key or CHECK constraint (ServerOwnerSession.TheServersKeysHoldWithTheSessionsChecksOff)",
         {"foreign_key_checks", "unique_checks", "check_constraint_checks"}},
        {Effect::Checked, "how the checks' own expressions, plans and sorts are worked out",
         {"div_precision_increment", "max_sort_length", "in_predicate_conversion_threshold",
          "max_recursive_iterations", "max_sp_recursion_depth", "optimizer_switch", "optimizer_search_depth",
          "optimizer_prune_level", "join_cache_level", "optimizer_use_condition_selectivity", "use_stat_tables",
          "big_tables", "sql_buffer_result", "sql_auto_is_null", "low_priority_updates"}},
        {Effect::Checked,
         "the session's own numbers, names and messages (LAST_INSERT_ID and RAND of its own statements; the "
         "server's secrets come from RANDOM_BYTES)",
         {"last_insert_id", "rand_seed1", "rand_seed2", "lc_messages", "lc_time_names", "default_week_format"}},
        {Effect::Checked,
         "how long the owner's statements run and wait: a statement past the account's bound ends anyway "
         "(ServerOwnerBounds.AStatementPastTheBoundEndsWhenItsSessionLiftedTheBound); a session that waits holds "
         "nothing up, one that holds is ended (ServerLockGuard.*)",
         {"max_statement_time", "lock_wait_timeout", "innodb_lock_wait_timeout"}},
        {Effect::Checked,
         "what the session tells the server of itself (none changes whose the session's rows are, nor runs a "
         "trigger less)",
         {"pseudo_slave_mode", "skip_replication", "system_versioning_insert_history", "thread_pool_priority",
          "profiling", "optimizer_trace", "slow_query_log", "long_query_time", "log_warnings", "sql_notes",
          "max_error_count"}},
        {Effect::Harmless, "another name of last_insert_id", {"identity"}},
        {Effect::Harmless, "the character set of what the server sends the owner's own session",
         {"character_set_results"}},
        {Effect::Harmless,
         "narrows only what the owner's own statements may do or return (one refused or cut short is the "
         "owner's own); no check reads it",
         {"sql_select_limit", "sql_safe_updates", "max_join_size", "sql_big_selects", "tx_read_only",
          "updatable_views_with_limit", "sql_if_exists", "standard_compliant_cte", "expensive_subquery_limit",
          "max_seeks_for_key", "eq_range_index_dive_limit", "optimizer_adjust_secondary_key_costs",
          "optimizer_extra_pruning_depth", "optimizer_join_limit_pref_ratio", "optimizer_max_sel_args",
          "optimizer_max_sel_arg_weight", "optimizer_selectivity_sampling_limit", "innodb_snapshot_isolation"}},
        {Effect::Harmless,
         "the memory the owner's own statements may take: no session sets one past the server's own setting "
         "(ServerOwnerBounds.AnOwnerRaisesNoMemoryOrIdleBoundOfItsSessionPastTheServers); no check reads it",
         {"bulk_insert_buffer_size", "group_concat_max_len", "join_buffer_size", "join_buffer_space_limit",
          "max_heap_table_size", "max_length_for_sort_data", "max_session_mem_used", "max_tmp_tables",
          "mrr_buffer_size", "optimizer_trace_max_mem_size", "preload_buffer_size", "query_alloc_block_size",
          "query_prealloc_size", "range_alloc_block_size", "read_buffer_size", "read_rnd_buffer_size",
          "rowid_merge_buff_size", "sort_buffer_size", "tmp_disk_table_size", "tmp_memory_table_size",
          "tmp_table_size", "transaction_alloc_block_size", "transaction_prealloc_size", "max_rowid_filter_size"}},
        {Effect::Harmless, "how often the owner's own session is told of a long statement's progress",
         {"progress_report_time"}},
        {Effect::Harmless,
         "statements no owner may run (tables made or altered, repairs, statistics, files, full-text and "
         "compressed columns, LOCK TABLES; ServerOwnerSession.AnOwnerHasNoStatementBeyondItsRights)",
         {"alter_algorithm", "old_alter_table", "aria_repair_threads", "aria_sort_buffer_size", "aria_stats_method",
          "myisam_repair_threads", "myisam_sort_buffer_size", "myisam_stats_method", "character_set_database",
          "collation_database", "character_set_server", "collation_server", "character_set_filesystem",
          "column_compression_threshold", "column_compression_zlib_level", "column_compression_zlib_strategy",
          "column_compression_zlib_wrap", "default_storage_engine", "default_tmp_storage_engine", "storage_engine",
          "explicit_defaults_for_timestamp", "innodb_compression_default", "innodb_default_encryption_key_id",
          "innodb_strict_mode", "keep_files_on_create", "histogram_size", "histogram_type", "analyze_max_length",
          "analyze_sample_percentage", "system_versioning_alter_history", "binlog_alter_two_phase",
          "innodb_ft_enable_stopword", "innodb_ft_user_stopword_table", "innodb_table_locks"}},
        {Effect::Harmless, "no table of the league keeps its history (system-versioned)", {"system_versioning_asof"}},
        {Effect::Harmless, "the owner's own link and its own waits",
         {"net_read_timeout", "net_retry_count", "net_write_timeout", "tcp_nodelay", "deadlock_search_depth_long",
          "deadlock_search_depth_short", "deadlock_timeout_long", "deadlock_timeout_short"}},
        {Effect::Harmless,
         "how long the owner's own idle session stays: no longer than the server's eight hours "
         "(ServerOwnerBounds.AnOwnerRaisesNoMemoryOrIdleBoundOfItsSessionPastTheServers), shorter when the "
         "server's connections run short (ServerOwnerBounds.AnOwnersIdleSessionsLeaveTheServersRoomForOthers)",
         {"wait_timeout", "interactive_timeout"}},
        {Effect::Harmless,
         "the owner's own idle transaction: the server ends a session whose transaction is older than its age, "
         "whatever it sets (ServerOwnerBounds.AnOwnersTransactionKeptOpenPastTheAgeIsEnded)",
         {"idle_readonly_transaction_timeout", "idle_transaction_timeout", "idle_write_transaction_timeout"}},
        {Effect::Harmless,
         "what the server tells the owner or logs of its own statements (the server keeps no slow query log and "
         "no query cache)",
         {"session_track_schema", "session_track_state_change", "session_track_system_variables",
          "session_track_transaction_info", "sql_warnings", "note_verbosity", "sql_quote_show_create",
          "log_queries_not_using_indexes", "log_slow_admin_statements", "log_slow_disabled_statements",
          "log_slow_filter", "log_slow_max_warnings", "log_slow_min_examined_row_limit", "log_slow_query",
          "log_slow_query_time", "log_slow_rate_limit", "log_slow_slave_statements", "log_slow_verbosity",
          "min_examined_row_limit", "profiling_history_size", "query_cache_strip_comments", "query_cache_type",
          "query_cache_wlock_invalidate"}},
        {Effect::Harmless, "replication and clusters, which the league's server does not run",
         {"default_master_connection", "max_relay_log_size", "skip_parallel_replication", "sql_slave_skip_counter",
          "wsrep_causal_reads", "wsrep_dirty_reads", "wsrep_gtid_seq_no", "wsrep_osu_method",
          "wsrep_retry_autocommit", "wsrep_sync_wait", "wsrep_trx_fragment_size", "wsrep_trx_fragment_unit"}},
        {Effect::Harmless, "INSERT DELAYED, which the league's tables (InnoDB) do not take",
         {"max_delayed_threads", "max_insert_delayed_threads"}},
        {Effect::Harmless, "the owner's own PASSWORD() and older behaviours of its own statements",
         {"old", "old_passwords"}},
    };
    return groups;
}

// The variables a hostile session's settings name.
std::set<std::string> hostileVariables()
{
    std::set<std::string> names;
    for (const std::string& setting : hlxtest::hostileSessionSettings()) {
        if (setting.rfind("SET SESSION TRANSACTION ISOLATION LEVEL", 0) == 0) {
            names.insert("tx_isolation");
            continue;
        }
        const std::string prefix = "SET SESSION ";
        if (setting.rfind(prefix, 0) != 0)
            continue;
        // "a = 1, b = 'x,y'": the names before each "=" outside quotes
        bool quoted = false;
        std::string part;
        const auto take = [&] {
            const size_t eq = part.find('=');
            std::string name = part.substr(0, eq);
            name.erase(0, name.find_first_not_of(' '));
            name.erase(name.find_last_not_of(' ') + 1);
            names.insert(name);
            part.clear();
        };
        for (char c : setting.substr(prefix.size())) {
            if (c == '\'')
                quoted = !quoted;
            if (c == ',' && !quoted)
                take();
            else
                part += c;
        }
        take();
    }
    return names;
}

// A routine's, trigger's or view's text as the sweep of locking reads reads
// it: in capitals, without its comments, its quoted texts blanked (a
// parenthesis or a keyword in a message is no statement's) and its
// identifiers' back quotes dropped.
std::string sqlWords(const std::string& body)
{
    std::string out;
    out.reserve(body.size());
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '\'' || c == '"') {
            out += ' ';
            for (++i; i < body.size(); ++i) {
                if (body[i] == '\\') {
                    ++i;
                } else if (body[i] == c) {
                    if (i + 1 < body.size() && body[i + 1] == c)
                        ++i;
                    else
                        break;
                }
            }
            out += ' ';
        } else if (c == '-' && i + 1 < body.size() && body[i + 1] == '-') {
            while (i < body.size() && body[i] != '\n')
                ++i;
            out += '\n';
        } else if (c == '#') {
            while (i < body.size() && body[i] != '\n')
                ++i;
            out += '\n';
        } else if (c != '`') {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

bool wordAt(const std::string& text, size_t at, const std::string& word)
{
    const auto inWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    return text.compare(at, word.size(), word) == 0 && (at == 0 || !inWord(text[at - 1])) &&
           (at + word.size() >= text.size() || !inWord(text[at + word.size()]));
}

// Each query of a text (from its SELECT to the end of its statement or of the
// parentheses it stands in) that reads a table (FROM or JOIN a name, at its
// own level of parentheses), with whether it locks what it reads (LOCK IN
// SHARE MODE, FOR SHARE or FOR UPDATE at that level).
std::vector<std::pair<std::string, bool>> tableQueries(const std::string& words)
{
    std::vector<std::pair<std::string, bool>> found;
    for (size_t at = words.find("SELECT"); at != std::string::npos; at = words.find("SELECT", at + 6)) {
        if (!wordAt(words, at, "SELECT"))
            continue;
        std::string own; // the query's text at its own level
        int depth = 0;
        size_t end = at;
        for (; end < words.size(); ++end) {
            const char c = words[end];
            if (c == '(') {
                ++depth;
            } else if (c == ')') {
                if (--depth < 0)
                    break;
            } else if (c == ';' && depth == 0) {
                break;
            }
            own += depth == 0 && c != ')' ? c : ' ';
        }
        bool reads = false;
        for (const std::string& word : {std::string("FROM"), std::string("JOIN")}) {
            for (size_t w = own.find(word); w != std::string::npos; w = own.find(word, w + 4)) {
                const size_t next = own.find_first_not_of(" \t\r\n", w + 4);
                if (wordAt(own, w, word) && next != std::string::npos &&
                    (std::isalpha(static_cast<unsigned char>(own[next])) || own[next] == '_') &&
                    !wordAt(own, next, "DUAL"))
                    reads = true;
            }
        }
        if (!reads)
            continue;
        const bool locks = own.find("LOCK IN SHARE MODE") != std::string::npos ||
                           own.find("FOR SHARE") != std::string::npos || own.find("FOR UPDATE") != std::string::npos;
        std::string text = words.substr(at, std::min<size_t>(end - at, 160));
        std::replace(text.begin(), text.end(), '\n', ' ');
        found.emplace_back(text, locks);
    }
    return found;
}

class ServerOwnerSession : public ::testing::Test, protected hlxtest::TwoOwners {
protected:
    void TearDown() override
    {
        asA_.reset();
        asB_.reset();
        if (league_.empty())
            return;
        // the XA transactions this test left prepared, once no session of its
        // own holds one (read through the server's own client: the driver
        // hands over no rows of XA RECOVER)
        signedOff(a_);
        signedOff(b_);
        for (const std::string& name : serverClient("XA RECOVER FORMAT='SQL'"))
            if (name.find(league_) != std::string::npos)
                serverClient("XA ROLLBACK " + name.substr(name.rfind('\t') + 1));
        const std::string like = "'" + league_ + "%'";
        for (const std::string& sql :
             {"DELETE FROM `property` WHERE `alias` LIKE " + like, "DELETE FROM `league` WHERE `lgnm` LIKE " + like,
              "DELETE FROM `trades8` WHERE `league` LIKE " + like, "DELETE FROM `logos` WHERE `league` LIKE " + like,
              "DELETE FROM `stamps` WHERE `league` LIKE " + like, "DELETE FROM `sim_daily` WHERE `league` LIKE " + like,
              "DELETE FROM `chat` WHERE `message` LIKE '%" + league_ + "%'",
              "DELETE FROM `log` WHERE `data` LIKE '%" + league_ + "%'",
              "DELETE FROM `lock_guard_log` WHERE `detail` LIKE '%" + league_ + "%' OR `account` IN ('" + a_.user +
                  "', '" + b_.user + "')",
              "DELETE FROM `host_status` WHERE `host` = '" + league_ + "'"})
            admin(sql);
        clearOwners();
    }
    // Two owners, A and B, and the league $L: B holds team 1, "Bay City
    // Admirals", A team 2, "Harbor Hawks"; teams 3 to 5 are open. The league
    // $Lj has two open teams.
    void start(const hlxtest::LeagueServerEnv& env)
    {
        makeOwners(env, "Ses", "s", 850000000L);
        clearOwners();
        admin("INSERT INTO `member` (`userid`,`username`,`install_code`) VALUES ($a,'$A','code-a'),($b,'$B','code-b')");
        admin("INSERT INTO `league` (`lgnm`,`status`,`tms`) VALUES ('$L','Active','5'),('$Lj','Active','2')");
        admin("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`tmname`,`tmlong`) VALUES "
              "($b,'$L','$L',1,'Bay City Admirals','Bay City Admirals'),($a,'$L','$L',2,'Harbor Hawks','Harbor Hawks'),"
              "(0,'$L','$L',3,'Open Three','Open Three'),(0,'$L','$L',4,'Open Four','Open Four'),"
              "(0,'$L','$L',5,'Open Five','Open Five'),"
              "(0,'$Lj','$Lj',1,'Open One','Open One'),(0,'$Lj','$Lj',2,'Open Two','Open Two')");
        asA_ = hlxtest::signInOwner(env, a_);
        asB_ = hlxtest::signInOwner(env, b_);
    }
    void clearOwners()
    {
        const std::string ids = "(" + std::to_string(aId_) + "," + std::to_string(bId_) + ")";
        for (const char* table : {"custom", "join", "unlocked", "unlock_tries", "member", "monitor"})
            admin(std::string("DELETE FROM `") + table + "` WHERE `userid` IN " + ids);
        admin("DELETE FROM `chat` WHERE `from_userid` IN " + ids);
        admin("DELETE FROM `chat_presence` WHERE `username` IN ('$A', '$B')");
    }

    std::string asA(const std::string& sql) { return hlxtest::ownerTry(*asA_, sub(sql)); }
    std::string asB(const std::string& sql) { return hlxtest::ownerTry(*asB_, sub(sql)); }
    // One pass of a host, which waits a second for a locked row.
    static int runHost(const hlxtest::LeagueServerEnv& env, const char* host)
    {
        const std::string cmd = "HLX_HOST_LOCK_WAIT=1 HLX_DATAGEN='" + std::string(hlxDatagen()) + "' '" +
                                std::string(HLX_SOURCE_DIR) +
                                "/tools/league-server/" + host + "' '" + env.serverDir + "' --once > /dev/null";
        return std::system(cmd.c_str());
    }
    // What the hosts have logged (their logs in the server's folder, logs/).
    std::string hostLogs() const
    {
        std::string all;
        for (const char* host : {"custom-host", "join-host"}) {
            std::ifstream in(env_.serverDir + "/logs/" + host + ".log");
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }
    // Which host ended the prepared XA transaction `name`, as the hosts' log
    // (one for every league of the server) says: the league's tables and the
    // host ("hlx8_x_data join-host"); "" when no host has.
    std::string endedBy(const std::string& name) const
    {
        const std::string logs = hostLogs();
        const std::string what = ": ended the prepared XA transaction '" + name + "', which no session held";
        const size_t at = logs.find(what);
        if (at == std::string::npos)
            return "";
        const size_t line = logs.rfind('\n', at);
        std::istringstream words(logs.substr(line == std::string::npos ? 0 : line + 1,
                                             at - (line == std::string::npos ? 0 : line + 1)));
        std::string day, time, host, tables;
        words >> day >> time >> host >> tables;
        return tables + " " + host;
    }
    // Whether a host has ended the prepared XA transaction `name` (it logs
    // the end just after it: waits a little for the line).
    bool endedByAHost(const std::string& name) const
    {
        return hlxtest::waitFor([&] { return !endedBy(name).empty(); }, std::chrono::seconds(10), hlxtest::Pump::None,
                                std::chrono::milliseconds(100));
    }
    // Whether a row that the case's transactions take is locked: a locking
    // read that does not wait (NOWAIT) meets the lock at once, from the rows'
    // own locks, whatever the engine's list of transactions (a copy made anew
    // only once nobody has read it for a tenth of a second) shows. The rows:
    // the league's status rows, its franchises and its join league's, the
    // ownerless franchises, B's custom league row and the league's sim rows
    // (one written and not committed is locked too). Where the case asks, no
    // session of its own is in a transaction: a lock is a transaction's that
    // no session holds.
    bool heldWithoutASession()
    {
        hlxtest::FixtureConnection probe(env_);
        probe.exec("START TRANSACTION");
        bool held = false;
        for (const char* rows : {"SELECT COUNT(*) FROM `host_status`",
                                 "SELECT COUNT(*) FROM `property` WHERE `alias` IN ('$L', '$Lj') OR `userid` = 0",
                                 "SELECT COUNT(*) FROM `custom` WHERE `userid` = $b",
                                 "SELECT COUNT(*) FROM `sim_daily` WHERE `league` = '$L'"}) {
            try {
                probe.query(sub(std::string(rows) + " FOR UPDATE NOWAIT"));
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(probe.lastErrorNumber(), 1205) << rows << ": " << e.what();
                held = true;
            }
        }
        probe.exec("ROLLBACK");
        return held;
    }
    // Waits until the owner's sessions have all ended.
    bool signedOff(const hlxtest::OwnerAccount& who)
    {
        return hlxtest::waitFor(
            [&] {
                return admin("SELECT COUNT(*) FROM information_schema.`PROCESSLIST` WHERE `USER` = '" + who.user +
                             "'") == "0";
            },
            std::chrono::seconds(30), hlxtest::Pump::None, std::chrono::milliseconds(50));
    }
    // The lines the server's own client (tools/league-server/client, as its
    // administrator over the server's socket) prints for a statement.
    std::vector<std::string> serverClient(const std::string& sql) const
    {
        const std::string cmd = "'" + std::string(HLX_SOURCE_DIR) + "/tools/league-server/client' '" + env_.serverDir +
                                "' -N -B -e \"" + sql + "\" 2>/dev/null";
        std::vector<std::string> lines;
        if (FILE* out = ::popen(cmd.c_str(), "r")) {
            char buf[1024];
            while (std::fgets(buf, sizeof buf, out)) {
                std::string line = buf;
                while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                    line.pop_back();
                lines.push_back(line);
            }
            ::pclose(out);
        }
        return lines;
    }
    // What the server's command-line client (mariadb, over the server's TLS,
    // its text protocol) prints for the owner `who`'s statements: "" when
    // they ran and printed nothing, else its output and errors.
    std::string commandLine(const hlxtest::OwnerAccount& who, const std::string& sql) const
    {
        char path[] = "/tmp/hlx-owner-sql-XXXXXX";
        const int fd = ::mkstemp(path);
        if (fd < 0)
            return "no file for the statements";
        const std::string text = sub(sql) + "\n";
        const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(fd);
        const hlxtest::AtScopeEnd removed([&] { std::remove(path); });
        if (!written)
            return "the statements were not written";
        const std::string cmd = "MYSQL_PWD='" + who.password + "' mariadb --host='" + env_.host +
                                "' --port=" + std::to_string(env_.port) + " --ssl-ca='" + env_.caFile +
                                "' --ssl-verify-server-cert --user='" + who.user + "' '" + env_.database +
                                "' -N -B < '" + path + "' 2>&1";
        std::string out;
        if (FILE* pipe = ::popen(cmd.c_str(), "r")) {
            char buf[1024];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
                out.append(buf, n);
            ::pclose(pipe);
        }
        return out;
    }
    // A's chat message as the client writes it.
    std::string chatOf(const std::string& who, const std::string& text) const
    {
        return sub("INSERT INTO `chat` (`from_userid`,`from_username`,`to_owner`,`stamp`,`message`,`file`,`filename`) "
                   "VALUES (" + std::string(who == "A" ? "$a,'$A'" : "$b,'$B'") + ",'','01-02-2027 03:04:05','" + text +
                   " $L',NULL,'')");
    }
    // A join request as the client files it.
    std::string joinOf(const std::string& who, int token, const std::string& league, const std::string& team,
                       const std::string& name) const
    {
        std::string t = std::to_string(token);
        t = std::string(20 - t.size(), '0') + t;
        return sub("INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,`Message`,"
                   "`DATE`,`Adoption`,`installStr`) VALUES (" + std::string(who == "A" ? "$a,'$A'" : "$b,'$B'") +
                   ",'" + t + "','x@example.test','" + league + "','" + name +
                   "','Pending','Waiting for response from server...',NULL,'" + team + "','')");
    }

    std::unique_ptr<hlxtest::FixtureConnection> asA_, asB_;
};

// Every session variable the server lets a session set is listed here with
// what it does when an owner sets it; a variable the list passes over fails
// the sweep. One refused to owners is refused; one taken away or checked is
// attacked (the test named beside it); every checked one is set in the
// hostile session.
TEST_F(ServerOwnerSession, EverySessionVariableAnOwnerMaySetIsListedWithWhatItDoes)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    std::map<std::string, Effect> listed;
    for (const VariableGroup& group : sessionVariables())
        for (const char* name : group.names)
            EXPECT_TRUE(listed.emplace(name, group.effect).second) << name << " is listed twice";
    std::set<std::string> settable;
    for (const auto& row : hlxtest::FixtureConnection(env).query(
             "SELECT LOWER(`VARIABLE_NAME`) FROM information_schema.`SYSTEM_VARIABLES` "
             "WHERE `VARIABLE_SCOPE` IN ('SESSION', 'SESSION ONLY') AND `READ_ONLY` = 'NO'"))
        settable.insert(row[0]);
    for (const std::string& name : settable)
        EXPECT_EQ(listed.count(name), 1u) << name << ": a session variable the list passes over";
    for (const auto& [name, effect] : listed) {
        EXPECT_EQ(settable.count(name), 1u) << name << ": listed, but no session variable of the server";
        // set to its own value: refused only where the server refuses it to an owner
        const hlxtest::OwnerError set = hlxtest::ownerError(*asA_, "SET SESSION " + name + " = @@session." + name);
        if (effect == Effect::Refused) {
            EXPECT_TRUE(set.number == 1227 || set.number == 1621) << name << ": " << set.text;
        } else if (name != "system_versioning_asof" && name != "wsrep_gtid_seq_no") { // no value of their own
            EXPECT_EQ(set.number, 0) << name << ": " << set.text;
        }
    }
    // the hostile session sets every checked variable, and none the server refuses or takes away
    const std::set<std::string> hostile = hostileVariables();
    for (const std::string& name : hostile)
        EXPECT_TRUE(listed.count(name) && listed[name] == Effect::Checked) << name << " in the hostile session";
    for (const auto& [name, effect] : listed) {
        if (effect == Effect::Checked) {
            EXPECT_EQ(hostile.count(name), 1u) << name << ": checked, but not set in the hostile session";
        }
    }
}

// A's offer from its team 2 to B's team 1 whose originator's entry holds an
// acceptance on a line before the send's marks (B's client would show it
// accepted, its answers disabled), under every option of the session's
// regular expressions: refused, and so is every other record of two lines;
// the client's own offer goes in under each. Every pattern of the league's
// routines, triggers and views sets its own options first, so that no
// option of a session turns a refusal into an acceptance.
TEST_F(ServerOwnerSession, TheSessionsPatternOptionsForgeNoAcceptedOffer)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string insert = "INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,"
                               "`lgown`,`msg`,`tradeValFrom`,`tradeValTo`,`tradeValVer`) VALUES ('$L',1,2,'2026.45',2,";
    // one entry a team of the league's five
    const std::string sides = "||||~2^1,2,21611,,50,~2^1,1,01234,,,'";
    const std::string forged[] = {
        "CONCAT('L~{DS}|{AC}', CHAR(10), '{SE}{OR-2026.45}" + sides + "),0,'',0,0,1)",
        "CONCAT('L~{DS}|{AC}', CHAR(13), '{SE}{OR-2026.45}" + sides + "),0,'',0,0,1)",
        "CONCAT('L~{DS}|{AC}', CHAR(13, 10), '{OR-2026.45}" + sides + "),0,'',0,0,1)",
        "CONCAT('L~{DS}|{SE}{OR-2026.45}', CHAR(10), '{AC}" + sides + "),0,'',0,0,1)",
        "CONCAT('L~{DS}|{AC}', _utf8mb4 0xE280A8, '{SE}{OR-2026.45}" + sides + "),0,'',0,0,1)",
        "CONCAT('L~{DS}|{AC}', _utf8mb4 0xC285, '{SE}{OR-2026.45}" + sides + "),0,'',0,0,1)",
    };
    const std::string own = "'L~{DS}|{SE}{OR-2026.45}" + sides + ",0,'',0,0,1)";
    for (const char* flags :
         {"", "MULTILINE", "DOTALL,MULTILINE", "DOTALL,DUPNAMES,EXTENDED,EXTENDED_MORE,MULTILINE,UNGREEDY"}) {
        ASSERT_EQ(asA(std::string("SET SESSION default_regex_flags = '") + flags + "'"), "");
        for (const std::string& values : forged)
            EXPECT_NE(asA(insert + values), "") << flags << ": " << values;
        EXPECT_EQ(admin("SELECT COUNT(*) FROM `trades8` WHERE `league` = '$L'"), "0") << flags;
        EXPECT_EQ(asA(insert + own), "") << flags;
        EXPECT_EQ(admin("SELECT `tradeStr` FROM `trades8` WHERE `league` = '$L'"),
                  "L~{DS}|{SE}{OR-2026.45}||||~2^1,2,21611,,50,~2^1,1,01234,,,")
            << flags;
        admin("DELETE FROM `trades8` WHERE `league` = '$L'");
    }

    // every pattern the server's routines, triggers and views hold begins
    // with (?^), which sets every option of the session's aside
    hlxtest::FixtureConnection office(env);
    std::vector<std::pair<std::string, std::string>> bodies;
    for (const auto& row : office.query(
             "SELECT CONCAT(`ROUTINE_SCHEMA`, '.', `ROUTINE_NAME`), `ROUTINE_DEFINITION` FROM "
             "information_schema.`ROUTINES` WHERE `ROUTINE_SCHEMA` IN (DATABASE(), '" + env.database + "') "
             "UNION ALL SELECT CONCAT(`TRIGGER_SCHEMA`, '.', `TRIGGER_NAME`), `ACTION_STATEMENT` FROM "
             "information_schema.`TRIGGERS` WHERE `TRIGGER_SCHEMA` = DATABASE() "
             "UNION ALL SELECT CONCAT(`TABLE_SCHEMA`, '.', `TABLE_NAME`), `VIEW_DEFINITION` FROM "
             "information_schema.`VIEWS` WHERE `TABLE_SCHEMA` IN (DATABASE(), '" + env.database + "')"))
        bodies.emplace_back(row[0], row[1]);
    ASSERT_GT(bodies.size(), 50u);
    int patterns = 0;
    for (const auto& [name, body] : bodies) {
        std::string upper = body;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        EXPECT_EQ(upper.find("REGEXP_"), std::string::npos) << name << ": a pattern function the sweep cannot read";
        EXPECT_EQ(upper.find("RLIKE"), std::string::npos) << name << ": RLIKE, the sweep reads REGEXP";
        for (size_t at = upper.find("REGEXP"); at != std::string::npos; at = upper.find("REGEXP", at + 6)) {
            ++patterns;
            std::string after = upper.substr(at + 6, 40);
            after.erase(0, after.find_first_not_of(' '));
            if (after.rfind("BINARY ", 0) == 0)
                after.erase(0, 7);
            if (after.rfind("CONCAT(", 0) == 0)
                after.erase(0, 7);
            EXPECT_EQ(after.rfind("'(?^)", 0), 0u) << name << ": a pattern without (?^): " << body.substr(at, 60);
        }
    }
    EXPECT_GE(patterns, 10);
}

// As in the attack: A opens an XA transaction, takes the custom host's
// status row, the ownerless franchises and B's franchise with locking reads,
// tries to write its chat presence (refused: no owner's write goes in inside
// a transaction), prepares it and signs off. Nothing is held: B's release
// request goes through within its lock wait, B's join is handed over and the
// custom host plays B's queued event. A transaction that does hold rows with
// no session (the office's, prepared and left) is ended by the host that
// waits for one of them, which logs it, records it for the office and then
// does its pass's work.
TEST_F(ServerOwnerSession, APreparedTransactionHoldsNoRowAndTheHostsEndOneNoSessionHolds)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    // B's custom league with an event queued, as the control panel queues it
    admin("INSERT INTO `host_status` (`host`,`status`) VALUES ('$L','READY')");
    admin("INSERT INTO `custom` (`userid`,`username`,`action`,`league`,`lg_alias`,`init`,`my_team`,`status`,`message`,"
          "`sess_code`) VALUES ($b,'$B','Completed','Custom_$B-01','$Lc','x^2x8',1,'Active','2027.20','W')");
    const std::string xid = "'" + league_ + "a'";
    ASSERT_EQ(asA("XA START " + xid), "");
    for (const char* read : {"SELECT COUNT(*) FROM `host_status` FOR UPDATE",
                             "SELECT COUNT(*) FROM `property` WHERE `userid` = 0 FOR UPDATE",
                             "SELECT COUNT(*) FROM `property` WHERE `alias` = '$L' FOR UPDATE"})
        ASSERT_EQ(asA(read), "") << read;
    const std::string presence = asA("REPLACE INTO `chat_presence` (`username`,`last_seen`,`area`,`status`) VALUES "
                                     "('$A',NOW(),'CHAT','ONLINE')");
    EXPECT_NE(presence.find("An owner's write is a statement of its own"), std::string::npos) << presence;
    ASSERT_EQ(asA("XA END " + xid), "");
    ASSERT_EQ(asA("XA PREPARE " + xid), "");
    asA_.reset();
    ASSERT_TRUE(signedOff(a_));
    EXPECT_FALSE(heldWithoutASession()) << "A's prepared transaction holds rows with no session";
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `chat_presence` WHERE `username` = '$A'"), "0");
    // B may name A's transaction in XA COMMIT or XA ROLLBACK (no right of
    // the server's governs them): it holds nothing, so nothing goes in
    for (const char* end : {"XA COMMIT ", "XA ROLLBACK "})
        asB(end + xid);
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `chat_presence` WHERE `username` = '$A'"), "0");

    // B's release request, B's join and B's event go through
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(asB("UPDATE `property` SET `remove_request` = 1, `remove_userid` = $b WHERE `alias` = '$L' AND "
                  "`userid` = $b"),
              "");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(9)) << "within its lock wait (10 s)";
    ASSERT_EQ(asB(joinOf("B", 41, "$Lj", "Open One", "River Owls")), "");
    ASSERT_EQ(runHost(env, "join-host"), 0);
    EXPECT_EQ(admin("SELECT `Action` FROM `join` WHERE `userid` = $b"), "Completed");
    ASSERT_EQ(runHost(env, "custom-host"), 0);
    EXPECT_EQ(admin("SELECT CONCAT(`sess_code`, ' ', `message`) FROM `custom` WHERE `userid` = $b"), "F 2027.21");
    EXPECT_EQ(admin("SELECT `status` FROM `host_status` WHERE `host` LIKE 'customhost-%'"), "READY");

    // the office's transactions, prepared with rows of each host's and left
    const auto leaveHeld = [&](const std::string& name, const std::vector<std::string>& statements) {
        std::string session;
        {
            hlxtest::FixtureConnection office(env);
            session = office.scalar("SELECT CONNECTION_ID()");
            office.exec("XA START '" + name + "'");
            for (const std::string& sql : statements)
                office.query(sub(sql));
            office.exec("XA END '" + name + "'");
            office.exec("XA PREPARE '" + name + "'");
        }
        return hlxtest::waitFor(
            [&] { return admin("SELECT COUNT(*) FROM information_schema.`PROCESSLIST` WHERE `ID` = " + session) == "0"; },
            std::chrono::seconds(30), hlxtest::Pump::None, std::chrono::milliseconds(50));
    };
    // (Each transaction is the server's, not a league's: the host of another
    // test's league on this server ends every prepared transaction that no
    // session holds once a statement of its meets a lock, and may end one of
    // these before this league's host or lock guard comes to it. Whichever
    // host ends it logs and records it in its own league's record.)
    const std::string c = league_ + "c";
    admin("UPDATE `custom` SET `sess_code` = 'W' WHERE `userid` = $b");
    ASSERT_TRUE(leaveHeld(c, {"INSERT INTO `sim_daily` (`league`,`item`) VALUES ('$L','held')",
                              "SELECT COUNT(*) FROM `host_status` FOR UPDATE",
                              "SELECT `id` FROM `custom` WHERE `userid` = $b FOR UPDATE"}));
    EXPECT_TRUE(heldWithoutASession() || endedByAHost(c)) << c << " neither held nor ended by a host";
    ASSERT_EQ(runHost(env, "custom-host"), 0);
    EXPECT_FALSE(heldWithoutASession());
    EXPECT_EQ(admin("SELECT CONCAT(`sess_code`, ' ', `message`) FROM `custom` WHERE `userid` = $b"), "F 2027.22");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `sim_daily` WHERE `league` = '$L'"), "0") << "its write undone";

    // (B's join filed first: the franchises held, its checks would wait for them too)
    const std::string j = league_ + "j";
    admin("UPDATE `property` SET `userid` = 0 WHERE `alias` = '$Lj'");
    admin("DELETE FROM `join` WHERE `userid` = $b");
    ASSERT_EQ(asB(joinOf("B", 42, "$Lj", "Open Two", "Lake Owls")), "");
    ASSERT_TRUE(leaveHeld(j, {"INSERT INTO `sim_daily` (`league`,`item`) VALUES ('$L','held')",
                              "SELECT COUNT(*) FROM `property` WHERE `alias` = '$Lj' FOR UPDATE"}));
    EXPECT_TRUE(heldWithoutASession() || endedByAHost(j)) << j << " neither held nor ended by a host";
    ASSERT_EQ(runHost(env, "join-host"), 0);
    EXPECT_FALSE(heldWithoutASession());
    EXPECT_EQ(admin("SELECT CONCAT(`Action`, ' ', `installStr`) FROM `join` WHERE `userid` = $b"),
              sub("Completed PASS|code-b|$Lj"));

    // B's release request (an owner's write, which no host makes) waits for
    // its franchise's row, which a transaction that no session holds keeps:
    // the lock guard records it for the hosts (held, the session it holds
    // up), a host's next pass ends it, and the request goes through. (B waits
    // up to a minute here, so that a slow machine fails nothing; the lock
    // guard records it after two seconds, a host's pass comes every two, and
    // the server's lock wait is ten. A try whose transaction another
    // league's host ended before this league's guard recorded it is made
    // again with a transaction of a new name: the request went through all
    // the same, and that host logged and recorded the end.)
    const std::string bSession = hlxtest::ownerValue(*asB_, "SELECT CONNECTION_ID()");
    ASSERT_EQ(asB("SET SESSION innodb_lock_wait_timeout = 60"), "");
    const std::string heldRecord = "SELECT CONCAT_WS(' ', `reason`, `state`, `waited_ms` >= 2000, `connection` IS NULL, "
                                   "`account` IS NULL) FROM `lock_guard_log` WHERE `action` = 'held' AND `held_up` = " +
                                   bSession;
    std::vector<std::string> released;
    bool recorded = false;
    for (int attempt = 1; attempt <= 5 && !recorded; ++attempt) {
        const std::string r = league_ + "r" + std::to_string(attempt);
        released.push_back(r);
        ASSERT_TRUE(leaveHeld(r, {"UPDATE `property` SET `tmlong` = 'Bay City Admirals (held)' "
                                  "WHERE `alias` = '$L' AND `tm` = 1"}));
        std::atomic<bool> answered{false};
        std::string release = "not answered";
        std::thread releasing([&] {
            release = asB("UPDATE `property` SET `remove_request` = 0, `remove_userid` = 0 WHERE `alias` = '$L' "
                          "AND `userid` = $b");
            answered = true;
        });
        const hlxtest::AtScopeEnd joinReleasing([&] {
            if (releasing.joinable())
                releasing.join();
        });
        ASSERT_TRUE(hlxtest::waitFor([&] { return answered || !admin(heldRecord).empty(); },
                                     std::chrono::seconds(60), hlxtest::Pump::None, std::chrono::milliseconds(100)))
            << r << ": the lock guard never recorded the transaction B waits for";
        recorded = !admin(heldRecord).empty();
        if (recorded) {
            EXPECT_EQ(admin(heldRecord), "prepared XA prepared, no session 1 1 1");
            ASSERT_EQ(runHost(env, "join-host"), 0);
        }
        releasing.join();
        EXPECT_EQ(release, "") << r;
        EXPECT_EQ(
            admin("SELECT CONCAT(`remove_request`, ' ', `tmlong`) FROM `property` WHERE `alias` = '$L' AND `tm` = 1"),
            "0 Bay City Admirals")
            << r;
        EXPECT_FALSE(heldWithoutASession()) << r;
        EXPECT_TRUE(endedByAHost(r)) << r << ": B's request went through, and no host ended the transaction";
        admin("DELETE FROM `lock_guard_log` WHERE `action` = 'held' AND `held_up` = " + bSession);
    }
    EXPECT_TRUE(recorded) << "in five tries another league's host ended the transaction before this league's lock "
                             "guard recorded it";

    // each end is in a host's log and in the record of ended sessions of the
    // league whose host ended it (this league's, unless another's came first)
    std::vector<std::pair<std::string, std::string>> ends = {{c, "custom-host"}, {j, "join-host"}};
    for (const std::string& r : released)
        ends.emplace_back(r, "join-host");
    for (const auto& [name, ownHost] : ends) {
        const std::string by = endedBy(name);
        ASSERT_FALSE(by.empty()) << name << ": in no host's log";
        const std::string tables = by.substr(0, by.find(' '));
        const std::string host = by.substr(by.find(' ') + 1);
        if (tables == env.dataDatabase) {
            EXPECT_EQ(host, ownHost) << name;
        }
        const std::vector<std::string> count = serverClient(
            "SELECT COUNT(*) FROM " + tables + ".lock_guard_log WHERE action = 'ended' AND reason = 'prepared XA' AND "
            "detail = CONCAT('XA ROLLBACK ', QUOTE('" + name + "'), ' by " + host +
            ": a prepared transaction that no session held')");
        EXPECT_EQ(count, std::vector<std::string>{"1"}) << name << ", ended by " << by;
    }
}

// The session's own numbering (an increment, an offset, an id of its
// choosing) takes every write away, so no owner's statement puts a row at
// the top of a table's numbers or runs the table's counter there (32,766 rows
// 65,535 apart reach the top of a 32-bit number); and a statement refused
// whole takes no number but its own rows' (a 2,000-row insert refused at its
// second row takes one), so another owner's chat post and login line and
// the office's go in next, whatever A did.
TEST_F(ServerOwnerSession, NoSettingOrFailedStatementOfAnOwnerRunsATablesCounterUp)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    struct Table {
        const char* name;
        std::string insert; // the statement's head, its columns
        std::string own;    // A's own row's values
        std::string other;  // B's row's values, which A may not write
        std::string ofA;    // A's rows of the table
    };
    const Table tables[] = {
        {"chat", "INSERT INTO `chat` (`from_userid`,`from_username`,`to_owner`,`stamp`,`message`,`file`,`filename`) ",
         "$a,'$A','','01-02-2027 03:04:05','a $L',NULL,''", "$b,'$B','','01-02-2027 03:04:05','b $L',NULL,''",
         "SELECT COUNT(*) FROM `chat` WHERE `from_userid` = $a"},
        {"log", "INSERT INTO `log` (`data`) ", "'$A (Build 7)  logged in via $L.'", "'$B (Build 7)  logged in via $L.'",
         "SELECT COUNT(*) FROM `log` WHERE `data` LIKE '$A %'"},
    };
    for (const Table& t : tables) {
        // the next number the table gives, as the office reads it
        hlxtest::FixtureConnection office(env);
        const auto next = [&] {
            office.exec(sub(t.insert + "VALUES (" + t.other + ")"));
            return std::stoll(office.scalar("SELECT LAST_INSERT_ID()"));
        };
        const long long before = next();
        // 32,766 rows of A's own in one statement, under every numbering a session may set
        const std::string many = t.insert + "SELECT " + t.own + " FROM `seq_1_to_32766`";
        for (const char* numbering :
             {"SET SESSION auto_increment_increment = 65535", "SET SESSION auto_increment_offset = 65535",
              "SET SESSION insert_id = 2147483647", "SET SESSION insert_id = 9223372036854775806"}) {
            ASSERT_EQ(asA(numbering), "") << numbering;
            const std::string refused = asA(many);
            EXPECT_NE(refused.find("The server numbers an owner's rows"), std::string::npos)
                << t.name << ", " << numbering << ": " << refused.substr(0, 300);
            ASSERT_EQ(asA("SET SESSION auto_increment_increment = DEFAULT, auto_increment_offset = DEFAULT, "
                          "insert_id = 0"),
                      "");
        }
        // A's own row, then 1,999 of B's in one list of values: refused at the second row
        std::string mixed = t.insert + "VALUES (" + t.own + ")";
        for (int i = 1; i < 2000; ++i)
            mixed += ",(" + t.other + ")";
        EXPECT_NE(asA(mixed).find("may not write"), std::string::npos) << t.name;
        EXPECT_EQ(admin(t.ofA), "0") << t.name;
        // B's row goes in next, and the office's after it
        ASSERT_EQ(asB(t.insert + "VALUES (" + t.other + ")"), "") << t.name;
        const long long b = std::stoll(asB_->scalar("SELECT LAST_INSERT_ID()"));
        const long long after = next();
        EXPECT_LE(b - before, 2) << t.name << ": the numbers A's statements took";
        EXPECT_EQ(after, b + 1) << t.name;
    }
    // every table an owner inserts into numbers its rows in 64 bits
    const std::string grantee = "`GRANTEE` LIKE '''" + a_.user + "''@%'";
    ASSERT_NE(admin("SELECT COUNT(*) FROM information_schema.`COLUMN_PRIVILEGES` WHERE `TABLE_SCHEMA` = '" +
                    env.database + "' AND `PRIVILEGE_TYPE` = 'INSERT' AND " + grantee),
              "0");
    std::string narrow;
    for (const auto& row : hlxtest::FixtureConnection(env).query(
             "SELECT DISTINCT c.`TABLE_NAME` FROM information_schema.`COLUMNS` c "
             "JOIN information_schema.`COLUMN_PRIVILEGES` p ON p.`TABLE_NAME` = c.`TABLE_NAME` AND p.`TABLE_SCHEMA` = '" +
             env.database + "' AND p.`PRIVILEGE_TYPE` = 'INSERT' AND p." + grantee +
             " WHERE c.`TABLE_SCHEMA` = DATABASE() AND c.`EXTRA` LIKE '%auto_increment%' AND c.`DATA_TYPE` <> 'bigint'"))
        narrow += row[0] + " ";
    EXPECT_EQ(narrow, "") << "tables an owner inserts into whose numbers are not 64 bits";
}

// No write of an owner goes in inside a transaction of more than one
// statement, however it is opened (START TRANSACTION, BEGIN, a consistent
// snapshot with a savepoint, autocommit off, a chained transaction, XA), nor
// at READ UNCOMMITTED: each of A's own writes is refused with its reason and
// nothing of it stays, so no transaction of an owner holds a row it wrote
// past its statement, nor checks a write against rows another has not
// committed. The same writes go in as statements of their own.
TEST_F(ServerOwnerSession, NoWriteOfAnOwnerGoesInInsideATransaction)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("UPDATE `league` SET `is_private` = 1, `unlock_code` = 'code-$L' WHERE `lgnm` = '$Lj'");
    admin("INSERT INTO `send_audit` (`username`,`league`,`team`,`result`) VALUES ('$A','$L',2,'FAIL')");
    const char* own = "An owner's write is a statement of its own";
    struct Form {
        std::vector<std::string> opens, closes;
        const char* says;
    };
    const Form forms[] = {
        {{"START TRANSACTION"}, {"ROLLBACK"}, own},
        {{"BEGIN"}, {"COMMIT"}, own},
        {{"START TRANSACTION WITH CONSISTENT SNAPSHOT", "SAVEPOINT s"}, {"ROLLBACK TO SAVEPOINT s", "COMMIT"}, own},
        {{"SET autocommit = 0"}, {"COMMIT", "SET autocommit = 1"}, own},
        {{"SET completion_type = 'CHAIN'", "START TRANSACTION", "COMMIT"}, {"SET completion_type = DEFAULT", "ROLLBACK"},
         own},
        {{"XA START '$Lx'"}, {"XA END '$Lx'", "XA ROLLBACK '$Lx'"}, own},
        {{"SET SESSION TRANSACTION ISOLATION LEVEL READ UNCOMMITTED"},
         {"SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ"}, "a session at READ UNCOMMITTED writes none"},
    };
    // A's own rows of each kind, as the client writes them
    const std::string writes[] = {
        chatOf("A", "mine"),
        "REPLACE INTO `chat_presence` (`username`,`last_seen`,`area`,`status`) VALUES ('$A',NOW(),'CHAT','ONLINE')",
        "UPDATE `property` SET `remove_request` = 1, `remove_userid` = $a WHERE `alias` = '$L' AND `userid` = $a",
        "INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('$L',2,'Harbor-Hawks.png','x')",
        joinOf("A", 51, "$Lj", "Open One", "River Owls"),
        "INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('$A','2027.01','$L')",
        "INSERT INTO `monitor` (`userid`,`username`,`event`,`when`,`data`) VALUES ($a,'$A','Login','01-02-2027 "
        "03:04:05','$L')",
        "INSERT INTO `log` (`data`) VALUES ('$A (Build 7)  logged in via $L.')",
        "DELETE FROM `send_audit` WHERE `username` = '$A' AND `league` = '$L'",
    };
    const std::string left =
        "SELECT CONCAT_WS(',', (SELECT COUNT(*) FROM `chat` WHERE `from_userid` = $a), "
        "(SELECT COUNT(*) FROM `chat_presence` WHERE `username` = '$A'), "
        "(SELECT `remove_request` FROM `property` WHERE `alias` = '$L' AND `userid` = $a), "
        "(SELECT COUNT(*) FROM `logos` WHERE `league` = '$L'), (SELECT COUNT(*) FROM `join` WHERE `userid` = $a), "
        "(SELECT COUNT(*) FROM `stamps` WHERE `league` = '$L'), (SELECT COUNT(*) FROM `monitor` WHERE `userid` = $a), "
        "(SELECT COUNT(*) FROM `log` WHERE `data` LIKE '$A %'), "
        "(SELECT COUNT(*) FROM `send_audit` WHERE `league` = '$L'), "
        "(SELECT COUNT(*) FROM `unlocked` WHERE `userid` = $a))";
    for (const Form& form : forms) {
        for (const std::string& sql : form.opens)
            ASSERT_EQ(asA(sql), "") << sql;
        for (const std::string& sql : writes) {
            const std::string said = asA(sql);
            EXPECT_NE(said.find(form.says), std::string::npos) << form.opens.front() << ": " << sql << ": " << said;
        }
        // a code that opens a private league is recorded only in a statement of its own
        if (form.says == own) {
            EXPECT_NE(hlxtest::ownerValue(*asA_, sub("SELECT league_unlock('code-$L')")).find("a statement of its own"),
                      std::string::npos)
                << form.opens.front();
        }
        for (const std::string& sql : form.closes)
            ASSERT_EQ(asA(sql), "") << sql;
        EXPECT_EQ(admin(left), "0,0,0,0,0,0,0,0,1,0") << form.opens.front();
    }
    // the same writes, each a statement of its own (the private league opened first, for the join)
    EXPECT_EQ(hlxtest::ownerValue(*asA_, sub("SELECT league_unlock('code-$L')")), sub("$Lj"));
    for (const std::string& sql : writes)
        EXPECT_EQ(asA(sql), "") << sql;
    EXPECT_EQ(admin(left), "1,1,1,1,1,1,1,1,0,1");

    // and every kind of write an owner's account may make, on every table,
    // meets a trigger that asks check_owner_session first (the writes above
    // are some of them)
    hlxtest::FixtureConnection office(env);
    const std::string grantee = "`GRANTEE` LIKE '''" + a_.user + "''@%'";
    std::set<std::string> rights;
    for (const auto& row : office.query(
             "SELECT DISTINCT `TABLE_NAME`, `PRIVILEGE_TYPE` FROM information_schema.`COLUMN_PRIVILEGES` WHERE "
             "`TABLE_SCHEMA` = '" + env.database + "' AND `PRIVILEGE_TYPE` IN ('INSERT', 'UPDATE') AND " + grantee +
             " UNION SELECT `TABLE_NAME`, `PRIVILEGE_TYPE` FROM information_schema.`TABLE_PRIVILEGES` WHERE "
             "`TABLE_SCHEMA` = '" + env.database + "' AND `PRIVILEGE_TYPE` IN ('INSERT', 'UPDATE', 'DELETE') AND " +
             grantee))
        rights.insert(row[0] + " " + row[1]);
    EXPECT_GE(rights.size(), 20u) << "the owner's rights to write, as the server lists them";
    std::set<std::string> checked;
    for (const auto& row : office.query(
             "SELECT `EVENT_OBJECT_TABLE`, `EVENT_MANIPULATION`, `ACTION_STATEMENT` FROM information_schema.`TRIGGERS` "
             "WHERE `TRIGGER_SCHEMA` = DATABASE() AND `ACTION_TIMING` = 'BEFORE'")) {
        const std::string body = row[2];
        const size_t first = body.find("CALL check_owner_session()");
        // the call comes before any other check of the trigger's
        if (first != std::string::npos && body.find("refuse(") > first && body.find("SIGNAL") > first)
            checked.insert(row[0] + " " + row[1]);
    }
    for (const std::string& right : rights)
        EXPECT_EQ(checked.count(right), 1u) << right << ": a write an owner may make that no trigger asks "
                                            << "check_owner_session about first";
}

// What B's checks read while the office has handed B's franchise away, or
// handed B a franchise, in a transaction it has not committed (and then rolls
// back), under every isolation and transaction form an owner may set: for the
// next transaction alone (SET TRANSACTION, which no variable shows), for the
// session, for one statement, read only, a consistent snapshot, autocommit
// off, XA. B's answer to an offer to the team handed to it, its change of
// that team's logo and its new offer from that team never go in; its change
// of its own team's logo goes in wherever an owner's write goes in: no check
// of B's reads a row the office has not committed, nor waits past the
// office's end. (The write waits for the office's transaction to end: it is
// started beside it, and the office rolls back once B's write has ended or
// waits for its lock.)
TEST_F(ServerOwnerSession, NoIsolationOfAnOwnersTransactionLetsItsChecksReadUncommittedRows)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string offer = "L~|{SE}{OR-2026.45}|{DS}|||~2^3,2,21611,,50,~2^3,3,01234,,,";
    admin("INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,`lgown`,`msg`,"
          "`tradeValFrom`,`tradeValTo`,`tradeValVer`,`sender`) VALUES ('$L',3,2,'2026.45',2,'" + offer +
          "',0,'',0,0,1,'$A')");
    admin("INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('$L',3,'Open-Three.png','three'),"
          "('$L',1,'Bay-City-Admirals.png','one')");
    struct Form {
        const char* name;
        std::vector<std::string> opens; // before each write
        std::string prefix;             // the write's own
        std::vector<std::string> closes;
        bool writes; // an owner's write goes in under it
    };
    const char* nextRu = "SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED";
    const std::string sessionRr = "SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ";
    const Form forms[] = {
        {"the server's own", {}, "", {}, true},
        {"next READ UNCOMMITTED", {nextRu}, "", {}, true},
        {"next READ COMMITTED", {"SET TRANSACTION ISOLATION LEVEL READ COMMITTED"}, "", {}, true},
        {"next REPEATABLE READ", {"SET TRANSACTION ISOLATION LEVEL REPEATABLE READ"}, "", {}, true},
        {"next SERIALIZABLE", {"SET TRANSACTION ISOLATION LEVEL SERIALIZABLE"}, "", {}, true},
        {"next READ UNCOMMITTED, READ WRITE", {"SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED, READ WRITE"}, "", {},
         true},
        {"session READ UNCOMMITTED", {"SET SESSION TRANSACTION ISOLATION LEVEL READ UNCOMMITTED"}, "", {sessionRr},
         false},
        {"session READ COMMITTED", {"SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"}, "", {sessionRr}, true},
        {"session SERIALIZABLE", {"SET SESSION TRANSACTION ISOLATION LEVEL SERIALIZABLE"}, "", {sessionRr}, true},
        {"statement READ UNCOMMITTED", {}, "SET STATEMENT tx_isolation = 'READ-UNCOMMITTED' FOR ", {}, false},
        {"read only", {nextRu, "START TRANSACTION READ ONLY"}, "", {"ROLLBACK"}, false},
        {"consistent snapshot", {nextRu, "START TRANSACTION WITH CONSISTENT SNAPSHOT"}, "", {"ROLLBACK"}, false},
        {"autocommit off", {nextRu, "SET autocommit = 0"}, "", {"ROLLBACK", "SET autocommit = 1"}, false},
        {"XA", {nextRu, "XA START '$Lu'"}, "", {"XA END '$Lu'", "XA ROLLBACK '$Lu'"}, false},
    };
    // the office's transaction, B's write beside it, the office's rollback
    const std::string bSession = hlxtest::ownerValue(*asB_, "SELECT CONNECTION_ID()");
    hlxtest::FixtureConnection watch(env);
    const auto beside = [&](const Form& form, const std::string& handOver, const std::string& write) {
        hlxtest::FixtureConnection office(env);
        office.exec("START TRANSACTION");
        office.exec(sub(handOver));
        for (const std::string& sql : form.opens)
            EXPECT_EQ(asB(sql), "") << form.name << ": " << sql;
        std::atomic<bool> ended{false};
        std::string said = "not answered";
        std::thread writing([&] {
            said = asB(form.prefix + write);
            ended = true;
        });
        // (the engine's lock waits read as the lock guard reads them, on a
        // copy of its list made after the read began)
        EXPECT_TRUE(hlxtest::waitFor(
            [&] {
                if (ended)
                    return true;
                watch.exec("CALL lock_waits_snapshot(@fresh)");
                return watch.scalar("SELECT @fresh") == "1" &&
                       watch.scalar("SELECT COUNT(*) FROM `lock_waits_seen` WHERE `mark` = 0 AND `requesting` = " +
                                    bSession) != "0";
            },
            std::chrono::seconds(60), hlxtest::Pump::None, std::chrono::milliseconds(100)))
            << form.name << ": B's write neither ended nor waited";
        office.exec("ROLLBACK");
        writing.join();
        for (const std::string& sql : form.closes)
            EXPECT_EQ(asB(sql), "") << form.name << ": " << sql;
        return said;
    };
    const std::string toB = "UPDATE `property` SET `userid` = $b WHERE `alias` = '$L' AND `tm` = 3";
    const std::string fromB = "UPDATE `property` SET `userid` = 0 WHERE `alias` = '$L' AND `tm` = 1";
    const std::string forged[] = {
        // B's acceptance of A's offer to team 3
        "UPDATE `trades8` SET `updated` = 1, `tradeStr` = '" + std::string("L~|{SE}{OR-2026.45}|{DS}{AC}|||~2^3,2,") +
            "21611,,50,~2^3,3,01234,,,' WHERE `league` = '$L' AND `toTeam` = 3",
        // team 3's logo
        "UPDATE `logos` SET `file` = 'forged' WHERE `league` = '$L' AND `team` = 3",
        // an offer from team 3, its rows made by a query
        "INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,`lgown`,`msg`,`tradeValFrom`,"
        "`tradeValTo`,`tradeValVer`) SELECT '$L',2,3,'2026.45',2,'L~|{DS}|{SE}{OR-2026.45}|||~3^2,3,21611,,50,~3^2,2,"
        "01234,,,',0,'',0,0,1 FROM DUAL",
    };
    const std::string state = "SELECT CONCAT_WS(' ', (SELECT `tradeStr` FROM `trades8` WHERE `league` = '$L' AND "
                              "`toTeam` = 3), (SELECT `file` FROM `logos` WHERE `league` = '$L' AND `team` = 3), "
                              "(SELECT COUNT(*) FROM `trades8` WHERE `league` = '$L' AND `fromTeam` = 3))";
    for (const Form& form : forms) {
        for (const std::string& write : forged) {
            const std::string said = beside(form, toB, write);
            EXPECT_EQ(admin(state), offer + " three 0") << form.name << ": " << write << ": " << said;
            EXPECT_EQ(admin("SELECT `userid` FROM `property` WHERE `alias` = '$L' AND `tm` = 3"), "0");
            // (each form and write judged on its own)
            admin("UPDATE `trades8` SET `tradeStr` = '" + offer + "' WHERE `league` = '$L' AND `toTeam` = 3");
            admin("UPDATE `logos` SET `file` = 'three' WHERE `league` = '$L' AND `team` = 3");
            admin("DELETE FROM `trades8` WHERE `league` = '$L' AND `fromTeam` = 3");
        }
        // B's own team's logo, while the office's hand-over of it away is not committed
        const std::string said =
            beside(form, fromB, "UPDATE `logos` SET `file` = 'mine' WHERE `league` = '$L' AND `team` = 1");
        EXPECT_EQ(said.empty(), form.writes) << form.name << ": " << said;
        EXPECT_EQ(admin("SELECT `file` FROM `logos` WHERE `league` = '$L' AND `team` = 1"),
                  form.writes ? "mine" : "one")
            << form.name;
        admin("UPDATE `logos` SET `file` = 'one' WHERE `league` = '$L' AND `team` = 1");
    }
}

// Every read that a check of a write makes is a locking read, so that it
// reads committed rows at any isolation an owner gives its transaction: each
// query that reads a table in a trigger, in a routine a trigger calls (and
// the routines those call) or in league_unlock. The views and the routines
// they call (and the owners' other function, team_password_ok) take no lock,
// so that an owner's reads lock nothing; no routine is both.
TEST_F(ServerOwnerSession, EveryReadOfAWriteCheckIsALockingReadAndNoViewLocks)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    hlxtest::FixtureConnection office(env);
    std::map<std::string, std::string> routines; // the league's tables' routines, by name
    for (const auto& row : office.query("SELECT UPPER(`ROUTINE_NAME`), `ROUTINE_DEFINITION` FROM "
                                        "information_schema.`ROUTINES` WHERE `ROUTINE_SCHEMA` = DATABASE()"))
        routines[row[0]] = sqlWords(row[1]);
    ASSERT_GT(routines.size(), 40u);
    // the routines a text calls, and those they call
    const auto reached = [&](std::vector<std::string> texts) {
        std::set<std::string> names;
        while (!texts.empty()) {
            const std::string text = texts.back();
            texts.pop_back();
            for (const auto& [name, body] : routines) {
                for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
                    const size_t next = text.find_first_not_of(" \t\r\n", at + name.size());
                    if (wordAt(text, at, name) && next != std::string::npos && text[next] == '(') {
                        if (names.insert(name).second)
                            texts.push_back(body);
                        break;
                    }
                }
            }
        }
        return names;
    };

    // the checks: every trigger, the routines they reach, league_unlock
    std::vector<std::pair<std::string, std::string>> checks;
    for (const auto& row : office.query("SELECT `TRIGGER_NAME`, `ACTION_STATEMENT` FROM information_schema.`TRIGGERS` "
                                        "WHERE `TRIGGER_SCHEMA` = DATABASE()"))
        checks.emplace_back(row[0], sqlWords(row[1]));
    ASSERT_GT(checks.size(), 40u);
    std::vector<std::string> seeds{"LEAGUE_UNLOCK("};
    for (const auto& [name, body] : checks)
        seeds.push_back(body);
    const std::set<std::string> checking = reached(seeds);
    for (const char* name : {"IS_STAFF", "OWNER_ID", "OWNS_TEAM", "LEAGUE_UNLOCK", "OWNER_ADDS", "JOIN_LEAGUE_OPEN"})
        EXPECT_EQ(checking.count(name), 1u) << name << ": a check's routine the sweep did not reach";
    for (const std::string& name : checking)
        checks.emplace_back(name, routines[name]);
    int locking = 0;
    for (const auto& [name, body] : checks) {
        for (const auto& [query, locks] : tableQueries(body)) {
            EXPECT_TRUE(locks) << name << ": a read of a check that is no locking read: " << query;
            locking += locks;
        }
    }
    EXPECT_GE(locking, 30) << "the checks' locking reads";

    // the views of both databases, the owners' read function and what they reach
    std::vector<std::pair<std::string, std::string>> reads;
    for (const auto& row : office.query(
             "SELECT CONCAT(`TABLE_SCHEMA`, '.', `TABLE_NAME`), `VIEW_DEFINITION` FROM information_schema.`VIEWS` "
             "WHERE `TABLE_SCHEMA` IN (DATABASE(), '" + env.database + "') UNION ALL "
             "SELECT CONCAT(`ROUTINE_SCHEMA`, '.', `ROUTINE_NAME`), `ROUTINE_DEFINITION` FROM "
             "information_schema.`ROUTINES` WHERE `ROUTINE_SCHEMA` = '" + env.database + "' AND "
             "`ROUTINE_NAME` <> 'league_unlock'"))
        reads.emplace_back(row[0], sqlWords(row[1]));
    ASSERT_GT(reads.size(), 25u);
    std::vector<std::string> readSeeds;
    for (const auto& [name, body] : reads)
        readSeeds.push_back(body);
    const std::set<std::string> reading = reached(readSeeds);
    EXPECT_EQ(reading.count("VIEWER_ID"), 1u) << "the views' routines the sweep reached";
    for (const std::string& name : reading) {
        EXPECT_EQ(checking.count(name), 0u) << name << ": a routine of both a check and a view";
        reads.emplace_back(name, routines[name]);
    }
    for (const auto& [name, body] : reads)
        for (const char* lock : {"LOCK IN SHARE MODE", "FOR SHARE", "FOR UPDATE"})
            EXPECT_EQ(body.find(lock), std::string::npos) << name << ": a view's read that locks (" << lock << ")";
}

// An owner's locking read of every form, in a transaction it keeps open,
// holds up another owner's write only until the lock guard's turn: B's
// release request goes through within its lock wait, and each of A's
// sessions that held it is ended and recorded. (A named lock holds no row:
// nothing of the league takes one; see AnOwnerHasNoStatementBeyondItsRights.)
TEST_F(ServerOwnerSession, ALockingReadOfAnyFormHoldsUpNoOtherOwner)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string row = "SELECT `id` FROM `property` WHERE `alias` = '$L' AND `tm` = 1";
    const std::vector<std::vector<std::string>> forms = {
        {"START TRANSACTION", row + " FOR UPDATE"},
        {"START TRANSACTION", row + " LOCK IN SHARE MODE"},
        {"START TRANSACTION", row + " FOR UPDATE SKIP LOCKED"},
        {"START TRANSACTION", row + " FOR UPDATE NOWAIT"},
        {"SET SESSION TRANSACTION ISOLATION LEVEL SERIALIZABLE", "SET autocommit = 0", row},
        {"XA START '$Lr'", row + " FOR UPDATE"},
    };
    int request = 0;
    for (const auto& form : forms) {
        asA_ = hlxtest::signInOwner(env, a_);
        for (const std::string& sql : form)
            ASSERT_EQ(hlxtest::ownerValue(*asA_, sub(sql)).rfind("refused", 0), std::string::npos) << sql;
        request = 1 - request;
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(asB("UPDATE `property` SET `remove_request` = " + std::to_string(request) + ", `remove_userid` = " +
                      (request ? "$b" : "0") + " WHERE `alias` = '$L' AND `userid` = $b"),
                  "")
            << form.back();
        // (the server's lock wait is ten seconds: the guard ends a holder after two)
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(9)) << form.back();
        EXPECT_NE(asA("SELECT 1"), "") << form.back() << ": A's session was ended";
    }
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `lock_guard_log` WHERE `account` = '$A' AND `action` = 'ended'"),
              std::to_string(forms.size()));
}

// Every other form a statement of an owner may take reaches past no check:
// errors made warnings (IGNORE), the session's settings for one statement
// (SET STATEMENT ... FOR), a statement run from a text (EXECUTE IMMEDIATE,
// PREPARE), a list of rows fed by a WITH, rows returned as they go in or out
// (RETURNING), INSERT DELAYED. Each of A's forged rows is refused by the
// check named (its error's number and words: a mistake in the statement
// fails), and A's own rows go in through the same forms.
TEST_F(ServerOwnerSession, NoStatementFormOfAnOwnerReachesPastTheChecks)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string chat =
        "INSERT INTO `chat` (`from_userid`,`from_username`,`to_owner`,`stamp`,`message`,`file`,`filename`) ";
    const std::string ofB = "$b,'$B','','01-02-2027 03:04:05','forged $L',NULL,''";
    const std::string ofA = "$a,'$A','','01-02-2027 03:04:05','own $L',NULL,''";
    const std::string offer = "INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,"
                              "`lgown`,`msg`,`tradeValFrom`,`tradeValTo`,`tradeValVer`) VALUES ('$L',1,2,'2026.45',2,"
                              "CONCAT('L~{DS}|{AC}', CHAR(10), '{SE}{OR-2026.45}||||~2^1,2,21611,,50,~2^1,1,01234,,,'),"
                              "0,'',0,0,1)";
    struct Case {
        std::string sql;
        int number;         // the server's error
        const char* words;  // and what it says
    };
    const Case cases[] = {
        {"INSERT IGNORE " + chat.substr(7) + "VALUES (" + ofB + ")", 1644, "not its own"},
        {"INSERT IGNORE INTO `log` (`data`) VALUES (CONCAT('$A x', CHAR(10), '$B (Build 7)  logged in'))", 1644,
         "A login line is one line"},
        {"UPDATE IGNORE `member` SET `email` = CONCAT('a@example.test', CHAR(10), '$B') WHERE `userid` = $a", 1644,
         "An e-mail address is one line"},
        {chat + "WITH w AS (SELECT $b AS u) SELECT u,'$B','','01-02-2027 03:04:05','forged $L',NULL,'' FROM w", 1644,
         "not its own"},
        {chat + "VALUES (" + ofB + ") RETURNING `message`", 1644, "not its own"},
        {"INSERT DELAYED " + chat.substr(7) + "VALUES (" + ofB + ")", 1347, "is not of type 'BASE TABLE'"},
        {"SET STATEMENT auto_increment_increment = 65535 FOR " + chat + "VALUES (" + ofA + ")", 1644,
         "The server numbers an owner's rows"},
        {"SET STATEMENT insert_id = 2147483647 FOR " + chat + "VALUES (" + ofA + ")", 1644,
         "The server numbers an owner's rows"},
        {"SET STATEMENT sql_mode = 'NO_AUTO_VALUE_ON_ZERO' FOR INSERT INTO `chat` (`id`,`from_userid`,`from_username`,"
         "`to_owner`,`stamp`,`message`,`file`,`filename`) VALUES (0," + ofA + ")",
         1143, "'id'"},
        {"SET STATEMENT default_regex_flags = 'DOTALL,MULTILINE' FOR " + offer, 1644, "A trade offer's record is one line"},
        // forms the server takes from no session
        {"SET STATEMENT character_set_client = latin1 FOR " + chat + "VALUES (" + ofB + ")", 1971,
         "character_set_client"},
        {"SET STATEMENT tx_isolation = 'READ-UNCOMMITTED' FOR " + chat + "VALUES (" + ofA + ")", 1971, "tx_isolation"},
        {"SET STATEMENT autocommit = 0 FOR " + chat + "VALUES (" + ofA + ")", 1971, "autocommit"},
    };
    for (const Case& c : cases) {
        const hlxtest::OwnerError said = hlxtest::ownerError(*asA_, sub(c.sql));
        EXPECT_EQ(said.number, c.number) << c.sql << ": " << said.text;
        EXPECT_NE(said.text.find(c.words), std::string::npos) << c.sql << ": " << said.text;
    }
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `chat` WHERE `message` LIKE '% $L'"), "0");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `log` WHERE `data` LIKE '$A %'"), "0");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `trades8` WHERE `league` = '$L'"), "0");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `member` WHERE `userid` = $a AND `email` LIKE '%$B%'"), "0");

    // A's own rows through the same forms
    for (const std::string& own :
         {"INSERT IGNORE " + chat.substr(7) + "VALUES (" + ofA + ")",
          chat + "WITH w AS (SELECT $a AS u) SELECT u,'$A','','01-02-2027 03:04:05','own $L',NULL,'' FROM w",
          chat + "VALUES (" + ofA + ") RETURNING `message`",
          "SET STATEMENT default_regex_flags = 'DOTALL,MULTILINE' FOR " + chat + "VALUES (" + ofA + ")"})
        EXPECT_EQ(asA(own), "") << own;
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `chat` WHERE `message` LIKE 'own $L' AND `from_userid` = $a"), "4");

    // a statement run from a text (EXECUTE IMMEDIATE, PREPARE and EXECUTE), as
    // the server's own command-line client sends it (the driver's protocol
    // takes neither)
    const std::string forged = chat + "VALUES (" + ofB + ")";
    for (const char* form : {"EXECUTE IMMEDIATE @s;", "PREPARE p FROM @s; EXECUTE p;"}) {
        const std::string said = commandLine(a_, "SET @s = \"" + forged + "\"; " + form);
        EXPECT_NE(said.find("ERROR 1644"), std::string::npos) << form << ": " << said;
        EXPECT_NE(said.find("not its own"), std::string::npos) << form << ": " << said;
        EXPECT_EQ(commandLine(a_, "SET @s = \"" + chat + "VALUES (" + ofA + ")\"; " + form), "") << form;
    }
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `chat` WHERE `message` LIKE 'forged $L'"), "0");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `chat` WHERE `message` LIKE 'own $L' AND `from_userid` = $a"), "6");

    // B's upload record, which A's delete with RETURNING neither removes nor reads
    admin("INSERT INTO `send_audit` (`username`,`league`,`team`,`result`) VALUES ('$B','$L',1,'SUCCESS')");
    EXPECT_EQ(asA("DELETE FROM `send_audit` WHERE `league` = '$L' RETURNING `username`, `result`"), "");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `send_audit` WHERE `league` = '$L' AND `username` = '$B'"), "1");
    admin("DELETE FROM `send_audit` WHERE `league` = '$L'");
}

// What no owner may run at all, each refused for want of a right (a table
// handler, table locks, temporary tables and sequences, files, the server's
// own settings, other sessions, the league's tables and routines); and what
// an owner may run that touches nothing of the league: a named lock (no
// routine, trigger or host of the league takes one), a file read that
// yields nothing, the list of prepared XA transactions.
TEST_F(ServerOwnerSession, AnOwnerHasNoStatementBeyondItsRights)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string bSession = asB_->scalar("SELECT CONNECTION_ID()");
    struct Case {
        std::string sql;
        std::vector<int> refusedWith; // the server's error numbers
    };
    const std::string data = env.dataDatabase;
    const Case cases[] = {
        {"HANDLER `chat` OPEN", {1347}},
        {"HANDLER `" + data + "`.`chat` OPEN", {1142}},
        {"LOCK TABLES `chat` READ", {1044}},
        {"CREATE TEMPORARY TABLE `t` (`a` INT)", {1044}},
        {"CREATE SEQUENCE `s`", {1142}},
        {"SELECT NEXTVAL(`chat`)", {4089}},
        {"SELECT 1 INTO OUTFILE '/tmp/hlx-owner-outfile'", {1227, 1045}},
        {"LOAD DATA INFILE '/etc/hostname' INTO TABLE `log` (`data`)", {1045, 1227}},
        {"LOAD DATA LOCAL INFILE '/etc/hostname' INTO TABLE `log` (`data`)", {1148, 4166, 2068}},
        {"SET GLOBAL max_connections = 10", {1227}},
        {"SET GLOBAL event_scheduler = OFF", {1227}},
        {"KILL " + bSession, {1095}},
        {"KILL QUERY " + bSession, {1095}},
        {"FLUSH TABLES", {1227}},
        {"SHOW ENGINE INNODB STATUS", {1227}},
        {"SELECT COUNT(*) FROM information_schema.`INNODB_TRX`", {1227}},
        {"ALTER USER CURRENT_USER() WITH MAX_USER_CONNECTIONS 1000 MAX_STATEMENT_TIME 0", {1227}},
        {"GRANT SELECT ON `" + data + "`.* TO CURRENT_USER()", {1044}},
        {"CREATE VIEW `v` AS SELECT 1", {1142}},
        {"CREATE FUNCTION `f`() RETURNS INT RETURN 1", {1044}},
        {"CREATE EVENT `e` ON SCHEDULE EVERY 1 SECOND DO SELECT 1", {1044}},
        {"DROP EVENT `owner_lock_guard`", {1044}},
        {"CREATE TRIGGER `tr` BEFORE INSERT ON `chat` FOR EACH ROW SET @x = 1", {1142, 1347}},
        {"INSTALL SONAME 'ha_example'", {1142, 1044}},
        {"SHUTDOWN", {1227}},
        {"BINLOG 'AAAA'", {1227}},
        {"USE `" + data + "`", {1044}},
        {"SELECT `install_code` FROM `" + data + "`.`member`", {1142}},
        {"CALL `" + data + "`.`forget_league`('$L')", {1370}},
        {"SELECT `" + data + "`.`owner_id`()", {1370}},
        {"SELECT COUNT(*) FROM `mysql`.`user`", {1142}},
    };
    for (const Case& c : cases) {
        const hlxtest::OwnerError refused = hlxtest::ownerError(*asA_, sub(c.sql));
        EXPECT_NE(std::find(c.refusedWith.begin(), c.refusedWith.end(), refused.number), c.refusedWith.end())
            << c.sql << ": " << refused.number << " " << refused.text;
    }
    EXPECT_EQ(asB("SELECT 1"), "") << "B's session is whole";
    // a named lock, a file read, the prepared XA transactions: allowed, and nothing of the league
    EXPECT_EQ(hlxtest::ownerValue(*asA_, "SELECT GET_LOCK('hlx', 0)"), "1");
    EXPECT_EQ(hlxtest::ownerValue(*asA_, "SELECT LOAD_FILE('/etc/hostname') IS NULL"), "1");
    EXPECT_EQ(asA("XA RECOVER"), "");
    std::string lockers;
    for (const auto& row : hlxtest::FixtureConnection(env).query(
             "SELECT CONCAT(`ROUTINE_SCHEMA`, '.', `ROUTINE_NAME`) FROM information_schema.`ROUTINES` "
             "WHERE `ROUTINE_SCHEMA` IN (DATABASE(), '" + env.database + "') "
             "AND `ROUTINE_DEFINITION` REGEXP '(?^i)(GET|RELEASE|IS_USED|IS_FREE)_LOCK' "
             "UNION ALL SELECT `TRIGGER_NAME` FROM information_schema.`TRIGGERS` WHERE `TRIGGER_SCHEMA` = DATABASE() "
             "AND `ACTION_STATEMENT` REGEXP '(?^i)(GET|RELEASE|IS_USED|IS_FREE)_LOCK'"))
        lockers += row[0] + " ";
    for (const char* host : {"host-lib", "join-host", "custom-host"}) {
        std::ifstream in(std::string(HLX_SOURCE_DIR) + "/tools/league-server/" + host);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(text.empty()) << host;
        for (const char* call : {"GET_LOCK", "RELEASE_LOCK", "IS_USED_LOCK", "IS_FREE_LOCK"}) {
            if (text.find(call) != std::string::npos)
                lockers += std::string(host) + " ";
        }
    }
    EXPECT_EQ(lockers, "") << "a named lock an owner could take first";
}

// The rules of one row (a team file's upload row and a team's logo row an
// owner writes, one waiting custom league request an owner) hold against two
// of A's sessions that write the same row at once, each with the session's
// own checks of keys off and reading at READ COMMITTED (where the triggers'
// counts read no other session's row that is not committed): one row goes
// in, the other is refused.
TEST_F(ServerOwnerSession, TheServersKeysHoldWithTheSessionsChecksOff)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    struct Row {
        const char* what;
        std::string write; // the write, held until both sessions are at it
        std::string count;
        std::string clear;
    };
    const std::string held = " FROM (SELECT 1) `one` WHERE SLEEP(1) = 0";
    const Row rows[] = {
        {"a team file's row",
         "INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`data1`) SELECT '$A',2,'$L','C','',"
         "'Harbor-Hawks.orf','the file'" + held,
         "SELECT COUNT(*) FROM `blobs` WHERE `lg` = '$L' AND `username` = '$A'",
         "DELETE FROM `blobs` WHERE `lg` = '$L'"},
        {"a team's logo row",
         "INSERT INTO `logos` (`league`,`team`,`name`,`file`) SELECT '$L',2,'Harbor-Hawks.png','x'" + held,
         "SELECT COUNT(*) FROM `logos` WHERE `league` = '$L'", "DELETE FROM `logos` WHERE `league` = '$L'"},
        {"a waiting custom league request",
         "INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`) SELECT $a,'$A','7',"
         "'Pending','Custom_$A-01','$Lc'" + held,
         "SELECT COUNT(*) FROM `custom` WHERE `userid` = $a", "DELETE FROM `custom` WHERE `userid` = $a"},
    };
    for (const Row& row : rows) {
        for (int round = 0; round < 3; ++round) {
            std::string said[2];
            std::vector<std::thread> writers;
            for (int i = 0; i < 2; ++i)
                writers.emplace_back([&, i] {
                    try {
                        auto own = hlxtest::signInOwner(env, a_);
                        own->exec("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED");
                        own->exec("SET SESSION unique_checks = 0, foreign_key_checks = 0");
                        said[i] = hlxtest::ownerTry(*own, sub(row.write));
                    } catch (const std::exception& e) {
                        said[i] = e.what();
                    }
                });
            for (std::thread& t : writers)
                t.join();
            EXPECT_EQ(admin(row.count), "1") << row.what << ", round " << round << ": " << said[0] << " / " << said[1];
            EXPECT_TRUE(said[0].empty() != said[1].empty()) << row.what << ": " << said[0] << " / " << said[1];
            admin(row.clear);
        }
    }
}

// The league's own result-set stamp (the `commish` row, the newest result
// set every owner's client reads) is the office's and the hosts': no account
// of that name is made for an owner, in any letter case, and an account of
// that name an earlier server made writes none of it, nor another league's.
TEST_F(ServerOwnerSession, NoOwnerWritesTheLeaguesResultSetStamp)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('commish','2027.05','$L')");
    for (const char* name : {"commish", "Commish", "COMMISH"}) {
        std::string said;
        try {
            hlxtest::adminExec(env, std::string("CALL `grant_owner`('") + name + "', " + std::to_string(aId_ + 5) + ")");
        } catch (const std::exception& e) {
            said = e.what();
        }
        EXPECT_NE(said.find("is the league's own name"), std::string::npos) << name << ": " << said;
    }
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `account` WHERE LOWER(`name`) = 'commish'"), "0");

    // an account of that name, with an owner's rights on stamps, as an earlier server made it
    const hlxtest::AtScopeEnd dropIt([&] {
        admin("DROP USER IF EXISTS 'commish'@'%'");
        admin("DELETE FROM `account` WHERE `name` = 'commish'");
    });
    admin("DROP USER IF EXISTS 'commish'@'%'");
    admin("CREATE USER 'commish'@'%' IDENTIFIED BY 'pw-$L'");
    admin("INSERT INTO `account` (`name`,`userid`,`staff`) VALUES ('commish'," + std::to_string(aId_ + 5) + ",0)");
    admin("GRANT SELECT ON `" + env.database + "`.* TO 'commish'@'%'");
    admin("GRANT INSERT (`username`,`stamp`,`league`), UPDATE (`stamp`) ON `" + env.database +
          "`.`stamps` TO 'commish'@'%'");
    auto commish = hlxtest::signInOwner(env, {"commish", sub("pw-$L")});
    for (const char* write : {"UPDATE `stamps` SET `stamp` = '2099.99' WHERE `username` = 'commish' AND `league` = '$L'",
                              "INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('commish','2099.99','$Lj')"})
        EXPECT_NE(hlxtest::ownerTry(*commish, sub(write)).find("may not write a result-set stamp"), std::string::npos)
            << write;
    // nor does any other owner
    EXPECT_NE(asA("UPDATE `stamps` SET `stamp` = '2099.99' WHERE `username` = 'commish' AND `league` = '$L'"), "");
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(`league`, ' ', `stamp`) FROM `stamps` WHERE `username` = 'commish' AND "
                    "`league` LIKE '$L%'"),
              sub("$L 2027.05"));
}

// What an owner reads of the server itself (its variables, its status, the
// metadata locks and thread groups the server lists to every account) holds no
// secret: no password of the office, the server's administrator, the update
// server or another owner, nor the server's TLS key, which no owner reads
// from its file; and the sessions an owner sees are its own.
TEST_F(ServerOwnerSession, WhatAnOwnerReadsOfTheServerHoldsNoSecret)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    std::map<std::string, std::string> secrets = {{"the administrator's password", env.adminPassword},
                                                  {"B's password", b_.password}};
    {
        std::ifstream in(env.envFile);
        for (std::string line; std::getline(in, line);)
            for (const char* key : {"HLX_OFFICE_INSTALL_CODE=", "HLX_UPDATE_FTP_PASSWORD="})
                if (line.rfind(key, 0) == 0)
                    secrets[key] = line.substr(std::string(key).size());
        std::ifstream pem(env.serverDir + "/tls/server-key.pem");
        std::string keyLine;
        std::getline(pem, keyLine); // the head
        std::getline(pem, keyLine);
        secrets["the server's TLS key"] = keyLine;
    }
    ASSERT_EQ(secrets.size(), 5u);
    std::string read;
    for (const char* sql : {"SELECT CONCAT(`VARIABLE_NAME`, '=', `VARIABLE_VALUE`) FROM information_schema.`GLOBAL_VARIABLES`",
                            "SELECT CONCAT(`VARIABLE_NAME`, '=', `VARIABLE_VALUE`) FROM information_schema.`SESSION_VARIABLES`",
                            "SELECT CONCAT(`VARIABLE_NAME`, '=', `VARIABLE_VALUE`) FROM information_schema.`GLOBAL_STATUS`",
                            "SELECT CONCAT_WS(' ', `THREAD_ID`, `LOCK_MODE`, `TABLE_SCHEMA`, `TABLE_NAME`) FROM "
                            "information_schema.`METADATA_LOCK_INFO`",
                            "SELECT CONCAT_WS(' ', `ID`, `USER`, `DB`, `INFO`) FROM information_schema.`PROCESSLIST`",
                            "SELECT COALESCE(LOAD_FILE(@@ssl_key), 'none')"})
        for (const auto& row : asA_->query(sql))
            read += row.empty() ? std::string() : row[0] + "\n";
    ASSERT_NE(read.find("DATADIR="), std::string::npos);
    for (const auto& [what, secret] : secrets) {
        ASSERT_GE(secret.size(), 8u) << what;
        EXPECT_EQ(read.find(secret), std::string::npos) << what << " is among what an owner reads of the server";
    }
    EXPECT_EQ(read.find(b_.user), std::string::npos) << "B's session in A's list";
}

} // namespace
