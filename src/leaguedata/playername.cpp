#include "leaguedata/playername.h"

#include <cctype>
#include <vector>

std::string shortPlayerName(const std::string& stored)
{
    std::string name = stored;
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    const size_t comma = name.find(',');
    const std::string last = name.substr(0, comma);
    const std::string first = comma == std::string::npos ? std::string() : name.substr(comma + 1);
    const size_t n = name.size();
    if (n >= 1 && n <= 18)
        return first + " " + last;
    if (n >= 19 && n <= 30)
        return first.substr(0, 1) + ". " + last;
    return {};
}

std::string surnameFirst(const std::string& name)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : name) {
        if (c == ' ') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    if (words.size() <= 1)
        return words.empty() ? std::string() : words[0];
    // a suffix after the surname stays with the given names ("Marsell, Tobin Jr.")
    auto suffix = [](std::string w) {
        for (char& c : w)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return w == "jr." || w == "jr" || w == "sr." || w == "sr" || w == "ii" || w == "iii" || w == "iv";
    };
    size_t last = words.size() - 1;
    if (last >= 2 && suffix(words[last]))
        --last;
    std::string out = words[last] + ",";
    for (size_t i = 0; i < words.size(); ++i)
        if (i != last)
            out += " " + words[i];
    return out;
}
