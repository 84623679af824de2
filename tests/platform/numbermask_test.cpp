// The masks taken apart once (NumberMask, and maskText through it) against a
// plain writer of the same rules kept here: printf's rounding into texts that
// are cut and joined. Both must give the same bytes for every mask the lists
// and reports use and for masks and values well beyond them.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/textvalue.h"

namespace {

// ---- The plain writer ----------------------------------------------------------

struct PlainSection {
    std::string prefix, suffix;
    int fillPlaces = 0;
    char fill = ' ';
    int wholeZeros = 0, wholeHashes = 0;
    bool thousands = false, point = false;
    int decimalZeros = 0, decimalHashes = 0;
};

PlainSection plainSection(std::string_view s)
{
    PlainSection m;
    enum { Before, Number, After } state = Before;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        const bool numberChar = c == '0' || c == '#' || c == ',' || c == '.' || c == '*';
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

std::vector<std::string_view> plainSections(std::string_view mask)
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

void plainDigits(double size, const PlainSection& m, std::string& whole, std::string& decimals)
{
    std::vector<char> buf(static_cast<size_t>(m.decimalZeros + m.decimalHashes) + 400);
    std::snprintf(buf.data(), buf.size(), "%.*f", m.decimalZeros + m.decimalHashes, size);
    const std::string text = buf.data();
    const size_t dot = text.find('.');
    whole = dot == std::string::npos ? text : text.substr(0, dot);
    decimals = dot == std::string::npos ? "" : text.substr(dot + 1);
}

bool allZero(const std::string& digits) { return digits.find_first_not_of('0') == std::string::npos; }

std::string plainSectionText(double size, bool minus, const PlainSection& m)
{
    std::string whole, decimals;
    plainDigits(size, m, whole, decimals);
    if (allZero(whole) && allZero(decimals))
        minus = false;
    const size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "" : whole.substr(first);
    if (static_cast<int>(whole.size()) < m.wholeZeros)
        whole.insert(0, m.wholeZeros - whole.size(), '0');
    if (whole.empty() && m.fillPlaces > 0 && m.wholeHashes == 0 && !m.point)
        whole.assign(1, '0');
    if (m.thousands && whole.size() > 3) {
        std::string grouped;
        const int lead = static_cast<int>(whole.size()) % 3;
        for (size_t i = 0; i < whole.size(); ++i) {
            if (i > 0 && (static_cast<int>(i) - lead) % 3 == 0)
                grouped += ',';
            grouped += whole[i];
        }
        whole = grouped;
    }
    int keep = static_cast<int>(decimals.size());
    while (keep > m.decimalZeros && decimals[keep - 1] == '0')
        --keep;
    decimals.resize(keep);
    std::string left = (minus ? "-" : "") + whole;
    const size_t width = static_cast<size_t>(m.fillPlaces + m.wholeZeros + m.wholeHashes);
    if (m.fillPlaces > 0 && left.size() < width)
        left.insert(0, width - left.size(), m.fill);
    std::string out = m.prefix + left;
    if (m.point)
        out += "." + decimals;
    return out + m.suffix;
}

std::string plainMaskText(double value, std::string_view mask)
{
    if (!std::isfinite(value))
        value = 0;
    const std::vector<std::string_view> sections = plainSections(mask);
    const PlainSection positive = plainSection(sections[0]);
    if (sections.size() >= 3) {
        std::string whole, decimals;
        plainDigits(std::fabs(value), positive, whole, decimals);
        if (allZero(whole) && allZero(decimals))
            return plainSectionText(0, false, plainSection(sections[2]));
    }
    if (value < 0 && sections.size() >= 2 && !sections[1].empty())
        return plainSectionText(-value, false, plainSection(sections[1]));
    return plainSectionText(std::fabs(value), value < 0, positive);
}

// ---- The cases -------------------------------------------------------------------

// Every mask the lists and reports write through, then masks that use each
// rule further: every placing of "#", "0", "*c" and ",", literal texts
// around the number, escapes, many decimal places, two and three sections.
const char* const kMasks[] = {
    "* 0", "0", ".000", "0.000", "* .00", "* .0", "0.00", "#", "* .000", "00.0", "* ,0", "000.0", "0.0", "00",
    "000000", "* #.0", ".00", "* #.00", "0000", "* #.000", "* #", " 0", "* ,000,000", "* ##.00", "* ###", " .000",
    "\\+00", "\\ 00", "0000.0", "000.00000", "000,000", "0,000,000", "0,000", ",0", "* 0.00", "* ,000",
    "0000000000.000000", "00000", "000", "00.00", "00,000", "* 000,000", "* 00", "* 0.0", "* .0000", "* ##",
    " 000.000", " 000", " * .000", " * .00", " * ##.00", "* ", "#.##", "##0.0#", "0.#0#", "#,##0.00", "*x0",
    "*-,##0", "* * 0", "*", "", ".", ",", "#.", "0.", "$#,##0.00 units", "(0.00)", "\\#0\\.", "0%", "x\\;y0",
    "0.000000000000000000000000", "0.0000000000000000000000000000000000000000", "#,#,#", "0.,00",
    "\\+00;\\-00;\\=00", "0.00;(0.00)", "0.00;(0.00);\\z\\e\\r\\o", "0;", "0.00;(0.00);-", "#;#;#", "* 0;* 0",
    ";;", "0.0;;nil", "0;-0;0;extra", "00.00;", ";0.00",
};

// Values around every rounding the masks make: whole numbers, exact halves
// and their neighbours, thirds, the largest and smallest doubles, zero of
// both signs, and what is no number.
std::vector<double> values()
{
    std::vector<double> v = {0.0, -0.0, 0.5, -0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 0.0625, 1.005, 2.675, 0.045, 1e-7,
                             -1e-7, 0.0049999, 0.005, -0.004, 999.9995, 999999.5, 1e15, 1e16 + 2, 123456789012345678.0,
                             1e20, -1e20, 1e300, -1e300, DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN, 4.9e-324,
                             std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 1.0 / 3, -2.0 / 3, 1000000012.5};
    for (int i = -1200; i <= 1200; i += 7)
        v.push_back(i);
    for (int i = -2000; i <= 2000; ++i)
        v.push_back(i / 1000.0 + (i % 3 == 0 ? 0.0005 : 0.0)); // halves of the third place among them
    for (int i = 0; i < 400; ++i)
        v.push_back((i % 2 ? -1 : 1) * std::ldexp(1.0 + i / 400.0, i % 80 - 40));
    for (double x = 1; x < 1e18; x *= 10) {
        v.push_back(x - 0.5);
        v.push_back(x + 0.5);
        v.push_back(x * 1.2345);
    }
    return v;
}

TEST(NumberMask, WritesWhatThePlainWriterWrites)
{
    const std::vector<double> vs = values();
    for (const char* mask : kMasks) {
        const NumberMask kept(mask);
        int differences = 0;
        for (double v : vs) {
            const std::string plain = plainMaskText(v, mask);
            std::string written(kept.room(), '\0');
            written.resize(kept.write(v, written.data()));
            if (written != plain || kept.text(v) != plain || maskText(v, mask) != plain) {
                if (++differences <= 5)
                    ADD_FAILURE() << "mask \"" << mask << "\" value " << v << ": \"" << written << "\", \""
                                  << maskText(v, mask) << "\" for \"" << plain << "\"";
            }
            EXPECT_LE(written.size(), kept.room()) << mask << " " << v;
        }
    }
}

// maskText keeps the masks it has taken apart; masks that fall on the same
// place of its table, or come back after many others, are still written as
// themselves.
TEST(NumberMask, MaskTextKeepsManyMasksApart)
{
    std::vector<std::string> masks;
    for (int i = 0; i < 600; ++i)
        masks.push_back(std::string(static_cast<size_t>(i % 7), '0') + "." + std::string(static_cast<size_t>(i % 5), '0') +
                        "<" + std::to_string(i) + ">");
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < masks.size(); ++i) {
            const double v = static_cast<double>(i) + 0.25;
            ASSERT_EQ(maskText(v, masks[i]), plainMaskText(v, masks[i])) << masks[i];
        }
}

} // namespace
