#include "platform/textvalue.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <vector>

#include "platform/runtime_error.h"

namespace {

// The digits of |v| rounded to `sig` significant digits, without a sign.
std::string formatDigits(double v, int sig)
{
    if (v == 0 || !std::isfinite(v))
        return v == 0 ? "0" : (std::isnan(v) ? "NaN" : "Inf");
    double a = std::fabs(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", sig - 1, a);
    // buf: d.ddddde[+-]xx
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    int exp = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int nd = static_cast<int>(digits.size());
    int intDigits = exp + 1;
    int fracDigits = nd - 1 - exp;
    if (intDigits > sig || fracDigits > sig) {
        std::string out(1, digits[0]);
        if (nd > 1)
            out += "." + digits.substr(1);
        std::snprintf(buf, sizeof buf, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        return out + buf;
    }
    if (exp < 0)
        return "." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
    if (nd <= exp + 1)
        return digits + std::string(static_cast<size_t>(exp + 1 - nd), '0');
    return digits.substr(0, static_cast<size_t>(exp + 1)) + "." + digits.substr(static_cast<size_t>(exp + 1));
}

std::string signed_(double v, int sig)
{
    std::string d = formatDigits(v, sig);
    return (v < 0 ? "-" : " ") + d;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

std::string numText(long long v)
{
    if (v < 0) {
        // unsigned arithmetic keeps the most negative value whole
        return "-" + std::to_string(0ULL - static_cast<unsigned long long>(v));
    }
    return " " + std::to_string(v);
}

std::string printForm(long long v) { return numText(v) + " "; }

std::string numTextSingle(float v) { return signed_(static_cast<double>(v), 7); }

std::string printFormSingle(float v) { return numTextSingle(v) + " "; }

std::string printFormDouble(double v) { return signed_(v, 16) + " "; }

std::string singleDigits(float v)
{
    std::string d = formatDigits(static_cast<double>(v), 7);
    return v < 0 ? "-" + d : d;
}

std::string joinedForm(long long v) { return numText(v) + "\r\n"; }

double valText(std::string_view t)
{
    size_t i = 0;
    while (i < t.size() && isBlank(t[i]))
        ++i;
    // the number in the form from_chars reads: "-" or no sign, digits with at
    // most one point, "e" and the exponent
    std::string num;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        if (t[i++] == '-')
            num += '-';
    const size_t digitsFrom = i;
    bool anyDigit = false, point = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;
    num.append(t.substr(digitsFrom, i - digitsFrom));
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        size_t j = i + 1;
        const size_t signAt = j;
        if (j < t.size() && (t[j] == '-' || t[j] == '+'))
            ++j;
        const size_t start = j;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9')
            ++j;
        if (j > start) {
            num += 'e';
            num.append(t.substr(signAt, j - signAt));
        }
    }
    // read the same in every locale (a point is the decimal point whatever
    // the system's settings say)
    double v = 0;
    const auto r = std::from_chars(num.data(), num.data() + num.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // beyond a double's range either way: what strtod gives, in the C locale
        static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return ::strtod_l(num.c_str(), nullptr, c);
    }
    return v;
}

double roundHalfEven(double v)
{
    // nearbyint rounds in the current mode, which is to-nearest, ties to even
    return std::nearbyint(v);
}

int32_t toInt32(double v)
{
    double r = roundHalfEven(v);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        raiseError(kErrOverflow);
    return static_cast<int32_t>(r);
}

int16_t toInt16(double v)
{
    double r = roundHalfEven(v);
    if (!(r >= std::numeric_limits<int16_t>::min() && r <= std::numeric_limits<int16_t>::max()))
        raiseError(kErrOverflow);
    return static_cast<int16_t>(r);
}

int32_t textToInt(std::string_view text) { return toInt32(valText(text)); }

int countMarker(std::string_view text, std::string_view marker)
{
    if (marker.empty())
        return 0;
    int n = 0;
    size_t at = 0;
    while ((at = text.find(marker, at)) != std::string_view::npos) {
        ++n;
        at += marker.size();
    }
    return n;
}

bool holdsMarkerOnce(std::string_view text, std::string_view marker) { return countMarker(text, marker) == 1; }

namespace {

// One section of a number mask, taken apart.
struct MaskSection {
    std::string prefix;  // literal characters before the number
    std::string suffix;  // literal characters after it
    int fillPlaces = 0;  // places of "*c" (two each)
    char fill = ' ';
    int wholeZeros = 0;  // "0" before the point
    int wholeHashes = 0; // "#" before the point
    bool thousands = false;
    bool point = false;
    int decimalZeros = 0;  // "0" after the point
    int decimalHashes = 0; // "#" after the point, trailing zeros dropped
};

MaskSection parseMaskSection(std::string_view s)
{
    MaskSection m;
    enum { Before, Number, After } state = Before;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        bool numberChar = c == '0' || c == '#' || c == ',' || c == '.' || c == '*';
        if (numberChar && state != After) {
            state = Number;
            if (c == '*') {
                m.fillPlaces += 2;
                if (i + 1 < s.size())
                    m.fill = s[++i];
            } else if (c == '.') {
                m.point = true;
            } else if (c == ',') {
                if (!m.point)
                    m.thousands = true;
            } else if (m.point) {
                (c == '0' ? m.decimalZeros : m.decimalHashes) += 1;
            } else {
                (c == '0' ? m.wholeZeros : m.wholeHashes) += 1;
            }
            continue;
        }
        if (c == '\\' && i + 1 < s.size())
            c = s[++i];
        if (state == Before) {
            m.prefix += c;
        } else {
            state = After;
            m.suffix += c;
        }
    }
    return m;
}

// Sections split at ";" that is not written "\;".
std::vector<std::string_view> maskSections(std::string_view mask)
{
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] == '\\') {
            ++i;
        } else if (mask[i] == ';') {
            out.push_back(mask.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(mask.substr(start));
    return out;
}

// The size of v at the section's places: whole digits and decimal digits.
void roundedDigits(double size, const MaskSection& m, std::string& whole, std::string& decimals)
{
    int places = m.decimalZeros + m.decimalHashes;
    char buf[400];
    // printf rounds the exact binary value, an exact tie to the even digit
    std::snprintf(buf, sizeof buf, "%.*f", places, size);
    std::string text = buf;
    size_t dot = text.find('.');
    whole = dot == std::string::npos ? text : text.substr(0, dot);
    decimals = dot == std::string::npos ? "" : text.substr(dot + 1);
}

bool allZero(const std::string& digits) { return digits.find_first_not_of('0') == std::string::npos; }

std::string writeSection(double size, bool minus, const MaskSection& m)
{
    std::string whole, decimals;
    roundedDigits(size, m, whole, decimals);
    if (allZero(whole) && allZero(decimals))
        minus = false;
    // whole digits: no leading zeros, then as many as the "0" places ask
    size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "" : whole.substr(first);
    if (static_cast<int>(whole.size()) < m.wholeZeros)
        whole.insert(0, m.wholeZeros - whole.size(), '0');
    // a mask of fill places alone ("* ") writes the whole number, 0 as "0"
    if (whole.empty() && m.fillPlaces > 0 && m.wholeHashes == 0 && !m.point)
        whole = "0";
    if (m.thousands && whole.size() > 3) {
        std::string grouped;
        int lead = static_cast<int>(whole.size()) % 3;
        for (size_t i = 0; i < whole.size(); ++i) {
            if (i > 0 && (static_cast<int>(i) - lead) % 3 == 0)
                grouped += ',';
            grouped += whole[i];
        }
        whole = grouped;
    }
    // optional decimal places: trailing zeros dropped
    int keep = static_cast<int>(decimals.size());
    while (keep > m.decimalZeros && decimals[keep - 1] == '0')
        --keep;
    decimals.resize(keep);

    std::string left = (minus ? "-" : "") + whole;
    if (m.fillPlaces > 0) {
        size_t width = static_cast<size_t>(m.fillPlaces + m.wholeZeros + m.wholeHashes);
        if (left.size() < width)
            left.insert(0, width - left.size(), m.fill);
    }
    std::string out = m.prefix + left;
    if (m.point)
        out += "." + decimals;
    return out + m.suffix;
}

} // namespace

std::string maskText(double value, std::string_view mask)
{
    if (!std::isfinite(value))
        value = 0;
    std::vector<std::string_view> sections = maskSections(mask);
    MaskSection positive = parseMaskSection(sections[0]);
    if (sections.size() >= 3) {
        std::string whole, decimals;
        roundedDigits(std::fabs(value), positive, whole, decimals);
        if (allZero(whole) && allZero(decimals))
            return writeSection(0, false, parseMaskSection(sections[2]));
    }
    if (value < 0 && sections.size() >= 2 && !sections[1].empty())
        return writeSection(-value, false, parseMaskSection(sections[1]));
    return writeSection(std::fabs(value), value < 0, positive);
}
