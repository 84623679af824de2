#include "names.h"

#include <array>
#include <cctype>

namespace datagen {

namespace {

constexpr std::array<const char*, 40> kLastHead = {
    "Bar", "Cal", "Dor", "Ember", "Fal", "Gar", "Hol", "Ing", "Jor", "Kel", "Lan", "Mor", "Nel", "Or",
    "Pem", "Quil", "Ras", "Sel", "Tor", "Ul", "Var", "Wen", "Yar", "Zel", "Brock", "Cran", "Dun", "Fen",
    "Grim", "Hask", "Lock", "Mar", "Pell", "Ridge", "Stan", "Thorn", "Wick", "Ash", "Birch", "Cobb"};
constexpr std::array<const char*, 24> kLastTail = {
    "ley", "ton", "wick", "ford", "by", "son", "man", "well", "er", "ett", "ard", "ing",
    "ham", "dale", "more", "field", "stone", "wood", "ley", "ick", "ow", "en", "urst", "ell"};
constexpr std::array<const char*, 48> kFirst = {
    "Abel", "Alvin", "Amos", "Arlo", "Bert", "Boyd", "Cass", "Clem", "Cyrus", "Dale", "Dell", "Eben",
    "Elmer", "Emmett", "Ferris", "Floyd", "Gus", "Hal", "Homer", "Ike", "Jasper", "Jude", "Knox", "Lem",
    "Lyle", "Milo", "Mose", "Ned", "Nolan", "Otis", "Percy", "Quincy", "Rafe", "Roscoe", "Rudy", "Silas",
    "Sol", "Tad", "Thad", "Ulric", "Vance", "Virgil", "Wade", "Walt", "Wiley", "Zack", "Zeb", "Obed"};

} // namespace

std::string lastName(Rng& rng)
{
    std::string s = kLastHead[rng.next() % kLastHead.size()];
    s += kLastTail[rng.next() % kLastTail.size()];
    if (rng.chance(0.15)) { // a two-part name now and then
        std::string t = kLastHead[rng.next() % kLastHead.size()];
        t += kLastTail[rng.next() % kLastTail.size()];
        s = (rng.chance(0.5) ? "Mc" : "") + s;
        if (s.size() + t.size() < 18 && rng.chance(0.3))
            s += "-" + t;
    }
    return s;
}

std::string firstName(Rng& rng)
{
    return kFirst[rng.next() % kFirst.size()];
}

std::string plainName(std::string name)
{
    while (!name.empty() && static_cast<unsigned char>(name.back()) >= 0x80)
        name.pop_back();
    size_t first = 0;
    while (first < name.size() && static_cast<unsigned char>(name[first]) >= 0x80)
        ++first;
    return name.substr(first);
}

} // namespace datagen
