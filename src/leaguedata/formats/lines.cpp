#include "leaguedata/formats/lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/runtime_error.h"

namespace formats {

float singleOf(double v)
{
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        raiseError(kErrOverflow);
    return static_cast<float>(v);
}

double numberOfLine(std::string_view line)
{
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != ',' && line[end] != '\t')
        ++end;
    return valText(line.substr(i, end - i));
}

bool isPrintedNumber(std::string_view line)
{
    size_t i = 0;
    const size_t n = line.size();
    auto digit = [&](size_t k) { return k < n && line[k] >= '0' && line[k] <= '9'; };
    while (i < n && line[i] == ' ')
        ++i;
    if (i < n && (line[i] == '-' || line[i] == '+'))
        ++i;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        if (digit(i))
            digits = true;
        else if (line[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return false;
    if (i < n && (line[i] == 'E' || line[i] == 'e' || line[i] == 'D' || line[i] == 'd')) {
        ++i;
        if (i < n && (line[i] == '-' || line[i] == '+'))
            ++i;
        if (!digit(i))
            return false;
        while (digit(i))
            ++i;
    }
    while (i < n && line[i] == ' ')
        ++i;
    return i == n;
}

std::string fieldOfLine(std::string_view line)
{
    std::string out;
    fieldOfLineInto(line, out);
    return out;
}

void fieldOfLineInto(std::string_view line, std::string& out)
{
    std::string made;
    const std::string_view field = fieldOfLineView(line, made);
    if (!made.empty() && field.data() == made.data())
        out.swap(made);
    else
        out.assign(field);
}

std::string_view fieldOfLineView(std::string_view line, std::string& made)
{
    size_t i = 0;
    while (i < line.size() && line[i] == ' ')
        ++i;
    if (i < line.size() && line[i] == '"') {
        size_t close = line.find('"', i + 1);
        return line.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1);
    }
    std::string_view field = line.substr(i);
    field = field.substr(0, field.find(','));
    // tabs and line feeds are dropped; a field without them is taken whole
    if (std::none_of(field.begin(), field.end(), [](char c) { return c == '\t' || c == '\n'; }))
        return field;
    made.clear();
    for (char c : field)
        if (c != '\t' && c != '\n')
            made += c;
    return made;
}

} // namespace formats

void LineReader::raiseEnd() { raiseError(kErrInputPastEnd); }

void LineWriter::otherSingle(float v)
{
    // written in place, without a text of its own
    char* p = room(kPrintFormSingleRoom + 2);
    p += writePrintFormSingle(v, p);
    *p++ = '\r';
    *p++ = '\n';
    used_ = static_cast<size_t>(p - out_.data());
}

void LineWriter::grow(size_t n)
{
    const size_t need = used_ + n;
    if (need > out_.capacity())
        out_.reserve(std::max(out_.capacity() * 2, need + (size_t{1} << 16)));
    out_.resize(std::min(out_.capacity(), need + kClearedAhead));
}
