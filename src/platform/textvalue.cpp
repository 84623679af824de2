#include "platform/textvalue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <locale.h>
#include <vector>

#include "platform/runtime_error.h"

namespace {

// Room for writeDigits' text at 16 significant digits.
constexpr size_t kDigitsRoom = 48;

// The text of `nd` significant digits (the first not 0, the last not 0 but
// for a lone "0") whose first stands at the decimal exponent `exp`, at `out`,
// as writeDigits lays it out for `sig` significant digits; its length.
size_t layDigits(const char* digits, int nd, int exp, int sig, char* out)
{
    const int intDigits = exp + 1;
    const int fracDigits = nd - 1 - exp;
    char* o = out;
    if (intDigits > sig || fracDigits > sig) {
        *o++ = digits[0];
        if (nd > 1) {
            *o++ = '.';
            o = std::copy(digits + 1, digits + nd, o);
        }
        *o++ = 'E';
        *o++ = exp < 0 ? '-' : '+';
        const int size = exp < 0 ? -exp : exp;
        if (size < 10)
            *o++ = '0';
        o = std::to_chars(o, o + 4, size).ptr;
    } else if (exp < 0) {
        *o++ = '.';
        o = std::fill_n(o, -exp - 1, '0');
        o = std::copy(digits, digits + nd, o);
    } else if (nd <= exp + 1) {
        o = std::copy(digits, digits + nd, o);
        o = std::fill_n(o, exp + 1 - nd, '0');
    } else {
        o = std::copy(digits, digits + exp + 1, o);
        *o++ = '.';
        o = std::copy(digits + exp + 1, digits + nd, o);
    }
    return static_cast<size_t>(o - out);
}

// The digits of |v| rounded to `sig` (1 to 16) significant digits, without a
// sign, written at `out` (kDigitsRoom bytes); their length. The rounding is
// printf's "%.*e" (std::to_chars gives the same digits).
size_t writeDigits(double v, int sig, char* out)
{
    if (v == 0 || !std::isfinite(v)) {
        const char* text = v == 0 ? "0" : (std::isnan(v) ? "NaN" : "Inf");
        const size_t n = std::char_traits<char>::length(text);
        std::copy(text, text + n, out);
        return n;
    }
    char buf[64];
    const char* const end = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, sig - 1).ptr;
    // buf: d.ddddde[+-]xx
    char digits[24];
    int nd = 0;
    const char* p = buf;
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits[nd++] = *p;
    int exp = 0;
    if (p + 1 < end)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exp);
    while (nd > 1 && digits[nd - 1] == '0')
        --nd;
    return layDigits(digits, nd, exp, sig, out);
}

// writeDigits(v, 7, out) for a single from 1E-6 up to 1E+9, the values a
// league prints: the 7 digits rounded from the exact value with whole
// numbers (half to even, as to_chars rounds); 0 for any other value (for
// writeDigits to make). Within that range every quotient below fits 64 bits:
// the mantissa (under 2^24) times at most 10^12 for a value below 1, times
// at most 2^6 * 10^6 above; the divisor is at most 2^43 * 100. `out` has
// kDigitsRoom bytes, of which some past the text may be written.
size_t writeSingleDigits(float v, char* out)
{
    const float a = std::fabs(v);
    if (!(a >= 1e-6f && a < 1e9f))
        return 0;
    uint32_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    // a = m * 2^e2 exactly (a normal single)
    const uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
    const int e2 = static_cast<int>(bits >> 23) - 150;
    static constexpr uint64_t kTens[] = {1,          10,          100,          1000,          10000,
                                         100000,     1000000,     10000000,     100000000,     1000000000,
                                         10000000000, 100000000000, 1000000000000};
    static constexpr double kPowers[] = {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    // the decimal exponent of the first digit: found among the powers of
    // ten, then set by the digits (a power's double may be a little off).
    // The search starts a power below the one the binary exponent gives
    // (floor(log10(2^k)) is (k * 1233) >> 12 here), where every power
    // below it is known to be passed: the same exponent as from -6 up.
    const int binaryExp = static_cast<int>(bits >> 23) - 127;
    int exp = std::max(((binaryExp * 1233) >> 12) - 1, -6);
    while (exp < 8 && static_cast<double>(a) >= kPowers[exp + 7])
        ++exp;
    for (int tries = 0; tries < 3; ++tries) {
        const int scale = 6 - exp; // a * 10^scale has 7 digits before the point
        if (scale < -2 || scale > 12)
            return 0;
        uint64_t num = m, den = 1;
        if (e2 >= 0)
            num <<= e2;
        else
            den <<= -e2;
        if (scale >= 0)
            num *= kTens[scale];
        else
            den *= kTens[-scale];
        // a divisor that is a power of two (every value but the largest)
        // divides as a shift
        uint64_t q = scale >= 0 ? num >> (e2 < 0 ? -e2 : 0) : num / den;
        if (q < 1000000) {
            --exp;
            continue;
        }
        if (q >= 10000000) {
            ++exp;
            continue;
        }
        const uint64_t twice = (num - q * den) * 2;
        if (twice > den || (twice == den && (q & 1) != 0))
            ++q;
        if (q == 10000000) { // rounded up to the next power of ten
            q = 1000000;
            ++exp;
        }
        // seven digits: the first, then three pairs; zeros after them, so
        // that any eight of them can be copied at once
        char digits[16];
        std::memset(digits, '0', sizeof digits);
        const unsigned first = static_cast<unsigned>(q / 1000000), rest = static_cast<unsigned>(q % 1000000);
        digits[0] = static_cast<char>('0' + first);
        putDigitPair(digits + 1, rest / 10000);
        putDigitPair(digits + 3, rest / 100 % 100);
        putDigitPair(digits + 5, rest % 100);
        // the significant digits: up to the last that is not 0 (the first
        // never is)
        int nd;
        if constexpr (std::endian::native == std::endian::little) {
            uint64_t word;
            std::memcpy(&word, digits, 8);
            word ^= 0x3030303030303030ULL; // a 0 digit becomes a zero byte
            nd = 8 - std::countl_zero(word) / 8;
        } else {
            nd = 7;
            while (nd > 1 && digits[nd - 1] == '0')
                --nd;
        }
        // laid out as layDigits lays them out, eight bytes at a time (the
        // digits past the significant ones are the zeros a whole number
        // ends in); the exponent form by layDigits itself
        if (exp >= 7 || nd - 1 - exp > 7)
            return layDigits(digits, nd, exp, 7, out);
        if (exp < 0) { // ".0025"
            out[0] = '.';
            std::memset(out + 1, '0', 8);
            std::memcpy(out - exp, digits, 8);
            return static_cast<size_t>(nd - exp);
        }
        std::memcpy(out, digits, 8);
        if (nd <= exp + 1) // "1500"
            return static_cast<size_t>(exp + 1);
        out[exp + 1] = '.'; // "9.25"
        std::memcpy(out + exp + 2, digits + exp + 1, 8);
        return static_cast<size_t>(nd + 1);
    }
    return 0;
}

// A single's digits as writeDigits(v, 7, out) gives them.
size_t writeDigitsSingle(float v, char* out)
{
    if (const size_t n = writeSingleDigits(v, out))
        return n;
    return writeDigits(static_cast<double>(v), 7, out);
}

// The sign position (blank or "-"), the digits and, when asked, the print
// form's trailing blank.
std::string signed_(double v, int sig, bool trailingBlank)
{
    char buf[kDigitsRoom + 2];
    buf[0] = v < 0 ? '-' : ' ';
    size_t n = 1 + writeDigits(v, sig, buf + 1);
    if (trailingBlank)
        buf[n++] = ' ';
    return std::string(buf, n);
}

// A single's sign place, its digits (7 significant) and, asked for, the
// trailing blank, written at `out` (kDigitsRoom + 2 bytes): their length.
size_t writeSignedSingle(float v, bool trailingBlank, char* out)
{
    out[0] = v < 0 ? '-' : ' ';
    size_t n = 1 + writeDigitsSingle(v, out + 1);
    if (trailingBlank)
        out[n++] = ' ';
    return n;
}

// The same for a single, as a text.
std::string signedSingle(float v, bool trailingBlank)
{
    char buf[kDigitsRoom + 2];
    return std::string(buf, writeSignedSingle(v, trailingBlank, buf));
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

std::string numTextSingle(float v) { return signedSingle(v, false); }

std::string printFormSingle(float v) { return signedSingle(v, true); }

size_t writePrintFormSingle(float v, char* out)
{
    static_assert(kDigitsRoom + 2 <= kPrintFormSingleRoom);
    return writeSignedSingle(v, true, out);
}

std::string printFormDouble(double v) { return signed_(v, 16, true); }

std::string singleDigits(float v)
{
    char buf[kDigitsRoom + 1];
    size_t n = 0;
    if (v < 0)
        buf[n++] = '-';
    n += writeDigitsSingle(v, buf + n);
    return std::string(buf, n);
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

// The largest number of whole digits a finite double has (DBL_MAX).
constexpr size_t kMostWholeDigits = 309;

// The size rounded to `places` decimal places as "%.*f" writes it: the exact
// binary value rounded, an exact tie to the even digit; its whole digits
// (at least one) and its decimals. Written in `small` when it holds them
// (every mask the program has), else in `large`.
struct Rounded {
    const char* whole;
    const char* wholeEnd;
    const char* decimals;
    const char* end;
};

// The size times 10^places rounded to a whole number, ties to even, when
// that can be told from the double product alone: places up to 15 and a
// product below 2^52, whose rounding is within half its last place of the
// exact product. A fraction that is not .5 then lies a whole last place or
// more from the half, so the exact product rounds the same way; a fraction
// of exactly .5 may be a tie or not, and is left to the exact writer.
[[gnu::always_inline]] inline bool scaledWhole(double size, int places, uint64_t& whole)
{
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (places < 0 || places > 15 || !(size >= 0))
        return false;
    const double scaled = size * kTens[places];
    if (!(scaled < 4503599627370496.0)) // 2^52
        return false;
    const uint64_t below = static_cast<uint64_t>(scaled); // the whole part: scaled is not negative
    const double fraction = scaled - static_cast<double>(below);
    if (fraction == 0.5)
        return false;
    whole = below + (fraction > 0.5 ? 1 : 0);
    return true;
}

// n copies of c at p (a mask's few fill and zero places), written one by
// one: the compiler would make the loop a call to memset, which costs more
// than the bytes. The end of the run.
[[gnu::always_inline]] inline char* putRun(char* p, char c, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        p[i] = c;
        __asm__("" : "+r"(i)); // (keeps it a loop)
    }
    return p + n;
}

// The n bytes from src at p (a few digits), copied one by one: the compiler
// would make the loop a call to memcpy, which costs more than the bytes.
[[gnu::always_inline]] inline char* putBytes(char* p, const char* src, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        p[i] = src[i];
        __asm__("" : "+r"(i)); // (keeps it a loop)
    }
    return p + n;
}

// The digits of a whole number scaledWhole gave, with zeros before them to
// one more than the places, written in `at` (40 characters: places up to 15,
// a number below 2^52, at most 16 digits) from its end back, two digits at a
// time; the decimals are the last `places` of them.
[[gnu::always_inline]] inline Rounded scaledDigits(uint64_t whole, int places, char* at)
{
    char* const end = at + 40;
    char* p = end;
    while (whole >= 100) {
        const unsigned pair = static_cast<unsigned>(whole % 100);
        whole /= 100;
        p -= 2;
        putDigitPair(p, pair);
    }
    if (whole >= 10) {
        p -= 2;
        putDigitPair(p, static_cast<unsigned>(whole));
    } else {
        *--p = static_cast<char>('0' + whole);
    }
    char* const first = std::min(p, end - places - 1);
    putRun(first, '0', static_cast<size_t>(p - first));
    return {first, end - places, end - places, end};
}

// The digits of any size, rounded exactly (to_chars), in `small` or, for
// more places than it holds, in `large`.
Rounded exactDigits(double size, int places, char (&small)[352], std::string& large)
{
    char* at = small;
    size_t room = sizeof small;
    if (static_cast<size_t>(places) + kMostWholeDigits + 2 > room) {
        large.resize(static_cast<size_t>(places) + kMostWholeDigits + 2);
        at = large.data();
        room = large.size();
    }
    const char* const end = std::to_chars(at, at + room, size, std::chars_format::fixed, places).ptr;
    if (places == 0)
        return {at, end, end, end};
    return {at, end - places - 1, end - places, end};
}

Rounded roundedDigits(double size, int places, char (&small)[352], std::string& large)
{
    uint64_t whole = 0;
    if (scaledWhole(size, places, whole))
        return scaledDigits(whole, places, small);
    return exactDigits(size, places, small, large);
}

bool roundsToZero(double size, int places)
{
    char small[352];
    std::string large;
    const Rounded r = roundedDigits(size, places, small, large);
    const auto zero = [](char c) { return c == '0'; };
    return std::all_of(r.whole, r.wholeEnd, zero) && std::all_of(r.decimals, r.end, zero);
}

} // namespace

NumberMask::Section NumberMask::parse(std::string_view s)
{
    Section m;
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

size_t NumberMask::roomOf(const Section& m)
{
    const size_t whole = std::max(kMostWholeDigits, static_cast<size_t>(m.wholeZeros));
    const size_t grouped = whole + (m.thousands ? (whole - 1) / 3 : 0);
    const size_t fillWidth = static_cast<size_t>(m.fillPlaces + m.wholeZeros + m.wholeHashes);
    const size_t places = static_cast<size_t>(m.decimalZeros + m.decimalHashes);
    return m.prefix.size() + std::max(fillWidth, 1 + grouped) + (m.point ? 1 + places : 0) + m.suffix.size();
}

NumberMask::NumberMask(std::string_view mask)
{
    const std::vector<std::string_view> sections = maskSections(mask);
    count_ = static_cast<int>(std::min<size_t>(sections.size(), 3));
    for (int i = 0; i < count_; ++i) {
        sections_[i] = parse(sections[static_cast<size_t>(i)]);
        room_ = std::max(room_, roomOf(sections_[i]));
    }
    negativeSection_ = count_ >= 2 && !sections[1].empty();
    const Section& m = sections_[0];
    plain_ = count_ == 1 && m.prefix.empty() && m.suffix.empty() && m.wholeHashes == 0 && m.decimalHashes == 0 &&
             !m.thousands && m.decimalZeros <= 15;
    // writePlain's longest text: the fill places or a sign, the whole
    // number's zero places or its digits (at most 16: a value it takes is
    // below 2^52 once scaled), the point and the decimal places
    const size_t wholeRoom = 1 + std::max<size_t>(static_cast<size_t>(m.wholeZeros), 16);
    plainRoom_ = std::max(static_cast<size_t>(m.fillPlaces + m.wholeZeros), wholeRoom) +
                 (m.point ? 1 + static_cast<size_t>(m.decimalZeros) : 0);
}

// The section's text of a size whose rounded digits are given: its whole
// digits [whole, wholeEnd) and its `places` decimals from `decimals`.
[[gnu::always_inline]] inline size_t NumberMask::writeDigits(const char* whole, const char* wholeEnd,
                                                             const char* decimals, size_t places, bool minus,
                                                             const Section& m, char* out)
{
    // whole digits: no leading zeros, then as many as the "0" places ask
    const char* first = whole;
    while (first < wholeEnd && *first == '0')
        ++first;
    if (minus && first == wholeEnd && std::all_of(decimals, decimals + places, [](char c) { return c == '0'; }))
        minus = false;
    const size_t digits = static_cast<size_t>(wholeEnd - first);
    size_t zeros = digits < static_cast<size_t>(m.wholeZeros) ? static_cast<size_t>(m.wholeZeros) - digits : 0;
    // a mask of fill places alone ("* ") writes the whole number, 0 as "0"
    if (digits == 0 && zeros == 0 && m.fillPlaces > 0 && m.wholeHashes == 0 && !m.point)
        zeros = 1;
    const size_t count = zeros + digits;
    const bool grouped = m.thousands && count > 3;
    const size_t left = (minus ? 1 : 0) + count + (grouped ? (count - 1) / 3 : 0);
    // optional decimal places: trailing zeros dropped
    size_t keep = places;
    while (keep > static_cast<size_t>(m.decimalZeros) && decimals[keep - 1] == '0')
        --keep;

    char* p = out;
    for (size_t i = 0; i < m.prefix.size(); ++i)
        *p++ = m.prefix[i];
    const size_t width = static_cast<size_t>(m.fillPlaces + m.wholeZeros + m.wholeHashes);
    if (m.fillPlaces > 0 && left < width)
        p = putRun(p, m.fill, width - left);
    if (minus)
        *p++ = '-';
    if (grouped) {
        for (size_t i = 0; i < count; ++i) {
            if (i > 0 && (count - i) % 3 == 0)
                *p++ = ',';
            *p++ = i < zeros ? '0' : first[i - zeros];
        }
    } else {
        p = putRun(p, '0', zeros);
        for (const char* d = first; d < wholeEnd; ++d)
            *p++ = *d;
    }
    if (m.point) {
        *p++ = '.';
        for (size_t i = 0; i < keep; ++i)
            *p++ = decimals[i];
    }
    for (size_t i = 0; i < m.suffix.size(); ++i)
        *p++ = m.suffix[i];
    return static_cast<size_t>(p - out);
}

[[gnu::always_inline]] inline size_t NumberMask::writeSection(double size, bool minus, const Section& m, char* out)
{
    const int places = m.decimalZeros + m.decimalHashes;
    // the common case without the exact writer's buffer
    uint64_t scaled = 0;
    if (scaledWhole(size, places, scaled)) {
        char digits[40];
        const Rounded r = scaledDigits(scaled, places, digits);
        return writeDigits(r.whole, r.wholeEnd, r.decimals, static_cast<size_t>(places), minus, m, out);
    }
    char small[352];
    std::string large;
    const Rounded r = exactDigits(size, places, small, large);
    return writeDigits(r.whole, r.wholeEnd, r.decimals, static_cast<size_t>(places), minus, m, out);
}

[[gnu::always_inline]] inline size_t NumberMask::writeValue(double value, char* out) const
{
    if (!std::isfinite(value))
        value = 0;
    const Section& positive = sections_[0];
    if (count_ >= 3 && roundsToZero(std::fabs(value), positive.decimalZeros + positive.decimalHashes))
        return writeSection(0, false, sections_[2], out);
    if (value < 0 && negativeSection_)
        return writeSection(-value, false, sections_[1], out);
    return writeSection(std::fabs(value), value < 0, positive, out);
}

// writeDigits of a plain mask (no prefix or suffix, no "#", no thousands: every
// decimal place kept), with the steps it has no use for left out.
[[gnu::always_inline]] inline bool NumberMask::writePlain(double value, char* out, size_t& length) const
{
    const Section& m = sections_[0];
    if (!std::isfinite(value))
        value = 0;
    bool minus = value < 0;
    uint64_t scaled = 0;
    if (!scaledWhole(minus ? -value : value, m.decimalZeros, scaled))
        return false;
    char at[40];
    const Rounded r = scaledDigits(scaled, m.decimalZeros, at);
    const char* first = r.whole;
    while (first < r.wholeEnd && *first == '0')
        ++first;
    const size_t digits = static_cast<size_t>(r.wholeEnd - first);
    if (minus && digits == 0 && std::all_of(r.decimals, r.end, [](char c) { return c == '0'; }))
        minus = false;
    size_t zeros = digits < static_cast<size_t>(m.wholeZeros) ? static_cast<size_t>(m.wholeZeros) - digits : 0;
    // a mask of fill places alone ("* ") writes the whole number, 0 as "0"
    if (digits == 0 && zeros == 0 && m.fillPlaces > 0 && !m.point)
        zeros = 1;
    const size_t left = (minus ? 1 : 0) + zeros + digits;
    const size_t width = static_cast<size_t>(m.fillPlaces + m.wholeZeros);
    char* p = out;
    if (m.fillPlaces > 0 && left < width)
        p = putRun(p, m.fill, width - left);
    if (minus)
        *p++ = '-';
    p = putRun(p, '0', zeros);
    p = putBytes(p, first, digits);
    if (m.point) {
        *p++ = '.';
        p = putBytes(p, r.decimals, static_cast<size_t>(m.decimalZeros));
    }
    length = static_cast<size_t>(p - out);
    return true;
}

size_t NumberMask::write(double value, char* out) const
{
    size_t length = 0;
    if (plain_ && plainRoom_ <= room_ && writePlain(value, out, length))
        return length;
    return writeValue(value, out);
}

std::string NumberMask::text(double value) const
{
    if (plain_) {
        // a mask whose plain text may pass the buffer (many fill or zero
        // places) is written below, in a buffer of its whole room
        char buf[96];
        size_t length = 0;
        if (plainRoom_ <= sizeof buf && writePlain(value, buf, length))
            return std::string(buf, length);
    }
    if (room_ <= 512) {
        char buf[512];
        return std::string(buf, writeValue(value, buf));
    }
    std::string out(room_, '\0');
    out.resize(write(value, out.data()));
    return out;
}

namespace {

// The masks this thread has written through, each taken apart once: a small
// table by the mask's text, an entry replaced when another mask falls on it.
// In front of it, a smaller table by where the mask's text lies: the lists
// pass the same few texts from the same places cell after cell, and a mask
// found there (its text compared, as the place may hold another text by now)
// is not hashed. The tables are made on the thread's first mask: held in the
// thread's own storage they would be cleared for every thread the process
// starts.
struct KeptMask {
    std::string text;
    std::optional<NumberMask> mask;
};
struct PlacedMask {
    const char* at = nullptr;
    const KeptMask* kept = nullptr; // the entry the text at `at` was found in
};
struct MaskTables {
    std::array<KeptMask, 128> byText;
    std::array<PlacedMask, 64> byPlace;
};

// This thread's tables (none until its first mask): a plain pointer, read
// without the guard a thread's owned object is reached through.
thread_local MaskTables* tMaskTables = nullptr;

// Whether a kept text is the mask's (the masks are a few characters, shorter
// than a call: from 4 to 16 of them compared as two words from each end).
[[gnu::always_inline]] inline bool sameMaskText(const std::string& text, std::string_view mask)
{
    const size_t n = mask.size();
    if (text.size() != n)
        return false;
    const char *a = text.data(), *b = mask.data();
    if (n >= 8 && n <= 16) {
        uint64_t a0, a1, b0, b1;
        std::memcpy(&a0, a, 8), std::memcpy(&a1, a + n - 8, 8);
        std::memcpy(&b0, b, 8), std::memcpy(&b1, b + n - 8, 8);
        return a0 == b0 && a1 == b1;
    }
    if (n >= 4 && n < 8) {
        uint32_t a0, a1, b0, b1;
        std::memcpy(&a0, a, 4), std::memcpy(&a1, a + n - 4, 4);
        std::memcpy(&b0, b, 4), std::memcpy(&b1, b + n - 4, 4);
        return a0 == b0 && a1 == b1;
    }
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

PlacedMask& placedMask(MaskTables& t, std::string_view mask)
{
    const auto place = reinterpret_cast<std::uintptr_t>(mask.data());
    return t.byPlace[(place ^ (place >> 6)) % t.byPlace.size()];
}

// The mask found by its text (and the tables made on the thread's first).
[[gnu::noinline]] const NumberMask& keptMaskByText(std::string_view mask)
{
    // owned by the thread, given back as it ends
    struct Owned {
        std::unique_ptr<MaskTables> tables;
        ~Owned() { tMaskTables = nullptr; }
    };
    thread_local Owned owned;
    if (!owned.tables) {
        owned.tables = std::make_unique<MaskTables>();
        tMaskTables = owned.tables.get();
    }
    MaskTables& t = *owned.tables;
    uint32_t h = 2166136261u;
    for (char c : mask)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    KeptMask& k = t.byText[(h ^ (h >> 16)) % t.byText.size()];
    if (!k.mask || !sameMaskText(k.text, mask)) {
        k.mask.emplace(mask);
        k.text.assign(mask);
    }
    placedMask(t, mask) = PlacedMask{mask.data(), &k};
    return *k.mask;
}

[[gnu::always_inline]] inline const NumberMask& keptMask(std::string_view mask)
{
    if (MaskTables* t = tMaskTables) [[likely]] {
        const PlacedMask& placed = placedMask(*t, mask);
        if (placed.kept && placed.at == mask.data() && sameMaskText(placed.kept->text, mask)) [[likely]]
            return *placed.kept->mask;
    }
    return keptMaskByText(mask);
}

} // namespace

std::string maskText(double value, std::string_view mask) { return keptMask(mask).text(value); }
