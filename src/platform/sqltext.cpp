#include "platform/sqltext.h"
#include "platform/strings.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A one-digit part of a date or time with its zero in front ("7" -> "07").
std::string zeroLed(const std::string& part) { return part.size() == 1 ? "0" + part : part; }

} // namespace

// ---- Quoting ----------------------------------------------------------------

std::string sqlIdent(const std::string& name)
{
    std::string out = "`";
    for (char c : name) {
        out += c;
        if (c == '`')
            out += '`';
    }
    out += '`';
    return out;
}

std::string sqlQuote(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        if (c == '\'')
            out += "''";
        else if (c == '\\')
            out += "\\\\";
        else if (c == '\0')
            out += "\\0";
        else
            out += c;
    }
    out += '\'';
    return out;
}

std::string sqlQuoteOrNull(const std::string& text) { return text.empty() ? "NULL" : sqlQuote(text); }

bool isAllDigits(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!isDigit(c))
            return false;
    return true;
}

bool isSignedInteger(const std::string& text)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    return i < text.size() && isAllDigits(text.substr(i));
}

bool isSignedDecimal(const std::string& text)
{
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    int mantissaDigits = 0;
    bool point = false;
    for (; i < n; ++i) {
        char c = text[i];
        if (isDigit(c))
            ++mantissaDigits;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    if (mantissaDigits == 0)
        return false;
    if (i == n)
        return true;
    if (text[i] != 'E' && text[i] != 'e')
        return false;
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    int exponentDigits = 0;
    for (; i < n; ++i) {
        if (!isDigit(text[i]))
            return false;
        ++exponentDigits;
    }
    return exponentDigits > 0;
}

std::string sqlValue(const std::string& value)
{
    std::string v = trimBlanks(value);
    if (v.empty())
        return "''";
    if (upperAscii(v) == "NULL")
        return "NULL";
    if (v.size() >= 4 && upperAscii(v.substr(0, 4)) == "SQL:")
        return v.substr(4);
    if (isSignedInteger(v) || isSignedDecimal(v))
        return v;
    return sqlQuote(v);
}

std::string sqlIdentList(const std::string& names)
{
    std::string out;
    for (const auto& n : splitText(names, '|')) {
        if (!out.empty())
            out += ',';
        out += sqlIdent(n);
    }
    return out;
}

std::string sqlValueList(const std::string& values)
{
    std::string out;
    bool first = true;
    for (const auto& v : splitText(values, '|')) {
        if (!first)
            out += ',';
        first = false;
        out += sqlValue(v);
    }
    return out;
}

std::string sqlAssignList(const std::string& names, const std::string& values)
{
    if (names.empty() || values.empty())
        return {};
    auto n = splitText(names, '|');
    auto v = splitText(values, '|');
    if (n.size() != v.size())
        return {};
    std::string out;
    for (size_t i = 0; i < n.size(); ++i) {
        if (i)
            out += ',';
        out += sqlIdent(n[i]) + "=" + sqlValue(v[i]);
    }
    return out;
}

// ---- Result texts ---------------------------------------------------------------

bool resultToArray(const std::string& result, std::vector<std::string>& rows, bool csv)
{
    rows.clear();
    std::string text = trimCrLf(result);
    if (text.empty())
        return true;
    rows.emplace_back(); // rows count from 1
    size_t start = 0;
    for (;;) {
        size_t p = text.find("\r\n", start);
        std::string row = text.substr(start, p == std::string::npos ? std::string::npos : p - start);
        if (csv) {
            std::string cleaned;
            csvRowClean(row, cleaned);
            rows.push_back(cleaned);
        } else {
            rows.push_back(resultFieldTrim(row));
        }
        if (p == std::string::npos)
            break;
        start = p + 2;
    }
    return true;
}

void csvRowClean(const std::string& row, std::string& cleaned)
{
    std::vector<std::string> values;
    std::string value;
    bool inQuotes = false;
    for (size_t i = 0; i < row.size(); ++i) {
        char c = row[i];
        if (inQuotes) {
            if (c == '"') {
                if (i + 1 < row.size() && row[i + 1] == '"') {
                    value += '"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                value += c;
            }
        } else if (c == '"') {
            inQuotes = true;
        } else if (c == ',') {
            values.push_back(value);
            value.clear();
        } else {
            value += c;
        }
    }
    values.push_back(value);
    cleaned.clear();
    for (size_t i = 0; i < values.size(); ++i) {
        std::string v = values[i];
        if (v.size() > 1 && v.front() == '"' && v.back() == '"') {
            v = v.substr(1, v.size() - 2);
            v = replaceAll(v, "\"\"", "\"");
        }
        if (i)
            cleaned += ',';
        cleaned += resultFieldTrim(v);
    }
}

std::string resultFieldTrim(const std::string& text)
{
    return trimChars(replaceAll(text, "[h00]", ""), "\r\n ", "\r\n ");
}

std::string cleanField(const std::string& text)
{
    std::string s = text;
    s = replaceAll(s, "\"", "");
    s = replaceAll(s, "[h0A]", "");
    s = replaceAll(s, "[h0D]", "");
    s = replaceAll(s, "[h00]", "");
    s = replaceAll(s, "\r\n", "");
    s = replaceAll(s, "null", "");
    s = replaceAll(s, "\\r", "");
    s = replaceAll(s, "\\n", "");
    return s;
}

std::string unescapeText(const std::string& text)
{
    std::string s = text;
    s = replaceAll(s, "\"", "");
    s = replaceAll(s, "[h0A]", "");
    s = replaceAll(s, "[h00]", "");
    s = replaceAll(s, "[h0D]", "\r\n");
    return s;
}

std::string textPrintable(const std::string& text)
{
    std::string out;
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u >= 32 && u <= 126 && u != 34)
            out += c;
    }
    return out;
}

std::string sqlDateTimeText(const std::string& date, const std::string& time)
{
    std::string d = trimBlanks(date);
    d = replaceAll(d, "/", "-");
    std::string year, month, day;
    if (d.size() == 10 && d[4] == '-' && d[7] == '-') {
        year = d.substr(0, 4);
        month = d.substr(5, 2);
        day = d.substr(8, 2);
    } else if (d.size() == 10 && d[2] == '-' && d[5] == '-') {
        month = d.substr(0, 2);
        day = d.substr(3, 2);
        year = d.substr(6, 4);
    } else {
        return {};
    }
    std::vector<std::string> t = splitText(trimBlanks(time), ':');
    std::string hms[3] = {"00", "00", "00"};
    for (size_t i = 0; i < 3 && i < t.size(); ++i)
        if (!t[i].empty())
            hms[i] = t[i];
    return year + "-" + zeroLed(month) + "-" + zeroLed(day) + " " + zeroLed(hms[0]) + ":" +
           zeroLed(hms[1]) + ":" + zeroLed(hms[2]);
}

std::string sqlNowText()
{
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char d[32], t[32];
    std::snprintf(d, sizeof d, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    std::snprintf(t, sizeof t, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return sqlDateTimeText(d, t);
}

std::string longDateText(const std::string& date)
{
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    std::string d = trimBlanks(date);
    d = replaceAll(d, "/", "-");
    std::vector<std::string> parts = splitText(d, '-');
    if (parts.size() != 3)
        return {};
    for (const auto& p : parts)
        if (!isAllDigits(p))
            return {};
    // the program writes month-day-year; a leading four-digit part is the year
    std::string year, month, day;
    if (parts[0].size() > 3) {
        year = parts[0];
        month = parts[1];
        day = parts[2];
    } else {
        month = parts[0];
        day = parts[1];
        year = parts[2];
    }
    if (month.size() > 2 || day.size() > 2)
        return {};
    int m = std::stoi(month), dd = std::stoi(day);
    if (m < 1 || m > 12 || dd < 1 || dd > 31 || year.size() <= 3)
        return {};
    return std::string(kMonths[m - 1]) + " " + std::to_string(dd) + ", " + year;
}

std::string graveAccentsAsQuotes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '`') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '`') {
            out += '"';
            ++i;
        } else {
            out += '\'';
        }
    }
    return out;
}
