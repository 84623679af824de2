#include "support/ownersql.h"

#include <exception>

namespace hlxtest {

std::string substitute(std::string text, const Placeholders& names)
{
    for (const auto& [from, to] : names)
        for (size_t at; (at = text.find(from)) != std::string::npos;)
            text.replace(at, from.size(), to);
    return text;
}

std::unique_ptr<FixtureConnection> signInOwner(const LeagueServerEnv& env, const OwnerAccount& who)
{
    return std::make_unique<FixtureConnection>(connectionText(env, who.user, who.password, env.caFile));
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

} // namespace hlxtest
