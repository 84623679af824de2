#include "support/ownersql.h"

#include <unistd.h>

#include <atomic>
#include <exception>

namespace hlxtest {

namespace {
std::atomic<OwnerSession> gOwnerSession{OwnerSession::Plain};
} // namespace

const std::vector<std::string>& hostileSessionSettings()
{
    static const std::vector<std::string> settings = {
        // how texts match: every option of the regular expressions, texts compared byte by byte
        "SET SESSION default_regex_flags = 'DOTALL,DUPNAMES,EXTENDED,EXTENDED_MORE,MULTILINE,UNGREEDY'",
        "SET SESSION character_set_client = latin1, character_set_connection = latin1, collation_connection = latin1_bin",
        // values the server would refuse in strict mode are cut or bent instead; dates of any kind;
        // || joins texts, a backslash is a letter of its own
        "SET SESSION sql_mode = 'ALLOW_INVALID_DATES,NO_AUTO_VALUE_ON_ZERO,PAD_CHAR_TO_FULL_LENGTH,"
        "NO_UNSIGNED_SUBTRACTION,TIME_ROUND_FRACTIONAL,SIMULTANEOUS_ASSIGNMENT,HIGH_NOT_PRECEDENCE,"
        "PIPES_AS_CONCAT,IGNORE_SPACE,NO_BACKSLASH_ESCAPES'",
        "SET SESSION old_mode = 'NO_DUP_KEY_WARNINGS_WITH_IGNORE,NO_PROGRESS_INFO,ZERO_DATE_TIME_CAST,"
        "UTF8_IS_UTF8MB3,IGNORE_INDEX_ONLY_FOR_JOIN,COMPAT_5_1_CHECKSUM'",
        // the session's clock years back, in a far time zone
        "SET SESSION time_zone = '+13:00'",
        "SET SESSION timestamp = UNIX_TIMESTAMP('2001-02-03 04:05:06')",
        // what the checks' own reads and sums could lean on
        "SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED",
        "SET SESSION foreign_key_checks = 0, unique_checks = 0, check_constraint_checks = 0",
        "SET SESSION div_precision_increment = 0, max_sort_length = 8",
        "SET SESSION in_predicate_conversion_threshold = 2, max_recursive_iterations = 0, max_sp_recursion_depth = 255",
        "SET SESSION optimizer_switch = 'index_merge=off,index_condition_pushdown=off,derived_merge=off,"
        "in_to_exists=off,semijoin=off,subquery_cache=off,exists_to_in=off,condition_pushdown_for_derived=off,"
        "rowid_filter=off,table_elimination=off,split_materialized=off'",
        "SET SESSION optimizer_search_depth = 1, optimizer_prune_level = 0, join_cache_level = 0, "
        "optimizer_use_condition_selectivity = 1, use_stat_tables = 'NEVER'",
        "SET SESSION big_tables = 1, sql_buffer_result = 1, sql_auto_is_null = 1, low_priority_updates = 1",
        // the session's own numbers, its names for weeks and months, its messages
        "SET SESSION last_insert_id = 2147483647, rand_seed1 = 1, rand_seed2 = 1",
        "SET SESSION lc_messages = 'de_DE', lc_time_names = 'ar_SA', default_week_format = 7",
        // no bound of its own, waits as long as it likes
        "SET SESSION max_statement_time = 0, lock_wait_timeout = 31536000, innodb_lock_wait_timeout = 1073741824",
        // what the session tells the server of itself
        "SET SESSION pseudo_slave_mode = 1, skip_replication = 1, system_versioning_insert_history = 1",
        "SET SESSION thread_pool_priority = 'high', profiling = 1, optimizer_trace = 'enabled=on'",
        "SET SESSION slow_query_log = 1, long_query_time = 0, log_warnings = 9, sql_notes = 0, max_error_count = 0",
    };
    return settings;
}

void useOwnerSession(OwnerSession session)
{
    gOwnerSession = session;
}

OwnerSession ownerSession()
{
    return gOwnerSession;
}

std::string ownerSessionName(const ::testing::TestParamInfo<OwnerSession>& info)
{
    return info.param == OwnerSession::Hostile ? "hostile" : "plain";
}

std::string substitute(std::string text, const Placeholders& names)
{
    for (const auto& [from, to] : names)
        for (size_t at; (at = text.find(from)) != std::string::npos;)
            text.replace(at, from.size(), to);
    return text;
}

std::unique_ptr<FixtureConnection> signInOwner(const LeagueServerEnv& env, const OwnerAccount& who)
{
    auto owner = std::make_unique<FixtureConnection>(connectionText(env, who.user, who.password, env.caFile));
    if (ownerSession() == OwnerSession::Hostile)
        for (const std::string& setting : hostileSessionSettings())
            owner->exec(setting);
    return owner;
}

std::string ownerValue(FixtureConnection& owner, const std::string& sql)
{
    try {
        return owner.scalar(sql);
    } catch (const std::exception& e) {
        return std::string("refused: ") + e.what();
    }
}

std::string ownerTry(FixtureConnection& owner, const std::string& sql)
{
    try {
        owner.exec(sql);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

OwnerError ownerError(FixtureConnection& owner, const std::string& sql)
{
    try {
        owner.exec(sql);
        return {};
    } catch (const std::exception& e) {
        return {owner.lastErrorNumber() != 0 ? owner.lastErrorNumber() : -1, e.what()};
    }
}

void TwoOwners::makeOwners(const LeagueServerEnv& env, const std::string& leaguePrefix,
                           const std::string& accountPrefix, long firstId)
{
    env_ = env;
    league_ = uniqueName(leaguePrefix);
    aId_ = firstId + (::getpid() % 100000) * 10;
    bId_ = aId_ + 1;
    a_ = {uniqueName(accountPrefix + "a"), "pw" + uniqueName("a")};
    b_ = {uniqueName(accountPrefix + "b"), "pw" + uniqueName("b")};
    createOwnerAccount(env, a_.user, a_.password, aId_);
    createOwnerAccount(env, b_.user, b_.password, bId_);
}

std::string TwoOwners::sub(const std::string& text) const
{
    return substitute(text, {{"$L", league_},
                             {"$A", a_.user},
                             {"$B", b_.user},
                             {"$a", std::to_string(aId_)},
                             {"$b", std::to_string(bId_)}});
}

} // namespace hlxtest
