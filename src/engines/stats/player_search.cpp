#include "engines/stats/player_search.h"

#include "engines/stats/poolindex.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

std::vector<std::string> playerSearchLines(const StrArray<1>& lines, const std::string& text)
{
    std::vector<std::string> found;
    if (text.size() < 2)
        return found;
    const std::string wanted = upperAscii(text);
    for (long i = 0; i <= lines.ubound(); ++i) {
        const std::string& line = lines.value(i);
        if (line.size() >= wanted.size() && upperAscii(line.substr(0, wanted.size())) == wanted)
            found.push_back(line);
    }
    return found;
}

std::string playerSearchResultText(const std::string& line)
{
    return indexField(line, 1) + ", " + indexField(line, 2);
}

int playerSearchPool(const std::string& line) { return textToInt(fieldOfText(indexField(line, 8), 1, ':')); }

std::string playerSearchKey(const std::string& line, const std::string& databaseName)
{
    return "1," + zeroPadded(textToInt(indexField(line, 6)), 5) + "," + zeroPadded(textToInt(indexField(line, 7)), 6) +
           "," + zeroPadded(textToInt(indexField(line, 3)), 2) + "," + zeroPadded(playerSearchPool(line), 2) + ",," +
           databaseName;
}
