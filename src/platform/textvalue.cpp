#include "platform/textvalue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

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
    std::string num;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        num += t[i++];
    bool anyDigit = false, point = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            num += c;
            anyDigit = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        size_t j = i + 1;
        std::string ex = "e";
        if (j < t.size() && (t[j] == '-' || t[j] == '+'))
            ex += t[j++];
        size_t start = j;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9')
            ex += t[j++];
        if (j > start)
            num += ex;
    }
    return std::strtod(num.c_str(), nullptr);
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
