#include "platform/sqltext.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace {

void replaceAll(std::string& s, const std::string& what, const std::string& with)
{
    if (what.empty())
        return;
    size_t pos = 0;
    while ((pos = s.find(what, pos)) != std::string::npos) {
        s.replace(pos, what.size(), with);
        pos += with.size();
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string twoDigits(const std::string& part) { return part.size() == 1 ? "0" + part : part; }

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
    std::string v = sqlTrim(value);
    if (v.empty())
        return "''";
    if (sqlUpper(v) == "NULL")
        return "NULL";
    if (v.size() >= 4 && sqlUpper(v.substr(0, 4)) == "SQL:")
        return v.substr(4);
    if (isSignedInteger(v) || isSignedDecimal(v))
        return v;
    return sqlQuote(v);
}

std::vector<std::string> splitList(const std::string& list, char sep)
{
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        size_t p = list.find(sep, start);
        if (p == std::string::npos) {
            items.push_back(list.substr(start));
            return items;
        }
        items.push_back(list.substr(start, p - start));
        start = p + 1;
    }
}

std::string sqlIdentList(const std::string& names)
{
    std::string out;
    for (const auto& n : splitList(names)) {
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
    for (const auto& v : splitList(values)) {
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
    auto n = splitList(names);
    auto v = splitList(values);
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
    std::string text = sqlStripCrLf(result);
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
            replaceAll(v, "\"\"", "\"");
        }
        if (i)
            cleaned += ',';
        cleaned += resultFieldTrim(v);
    }
}

std::string resultFieldTrim(const std::string& text)
{
    std::string s = text;
    replaceAll(s, "[h00]", "");
    size_t b = s.find_first_not_of("\r\n ");
    if (b == std::string::npos)
        return {};
    size_t e = s.find_last_not_of("\r\n ");
    return s.substr(b, e - b + 1);
}

std::string cleanField(const std::string& text)
{
    std::string s = text;
    replaceAll(s, "\"", "");
    replaceAll(s, "[h0A]", "");
    replaceAll(s, "[h0D]", "");
    replaceAll(s, "[h00]", "");
    replaceAll(s, "\r\n", "");
    replaceAll(s, "null", "");
    replaceAll(s, "\\r", "");
    replaceAll(s, "\\n", "");
    return s;
}

std::string unescapeText(const std::string& text)
{
    std::string s = text;
    replaceAll(s, "\"", "");
    replaceAll(s, "[h0A]", "");
    replaceAll(s, "[h00]", "");
    replaceAll(s, "[h0D]", "\r\n");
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
    std::string d = sqlTrim(date);
    replaceAll(d, "/", "-");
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
    std::vector<std::string> t = splitList(sqlTrim(time), ':');
    std::string hms[3] = {"00", "00", "00"};
    for (size_t i = 0; i < 3 && i < t.size(); ++i)
        if (!t[i].empty())
            hms[i] = t[i];
    return year + "-" + twoDigits(month) + "-" + twoDigits(day) + " " + twoDigits(hms[0]) + ":" +
           twoDigits(hms[1]) + ":" + twoDigits(hms[2]);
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
    std::string d = sqlTrim(date);
    replaceAll(d, "/", "-");
    std::vector<std::string> parts = splitList(d, '-');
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

// ---- Small text helpers ---------------------------------------------------------

std::string sqlTrim(const std::string& s)
{
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

std::string sqlUpper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string sqlStripCrLf(const std::string& s)
{
    size_t b = s.find_first_not_of("\r\n");
    if (b == std::string::npos)
        return {};
    size_t e = s.find_last_not_of("\r\n");
    return s.substr(b, e - b + 1);
}
