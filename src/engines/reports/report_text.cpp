#include "engines/reports/report_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"

namespace {

struct ReportMask {
    std::string prefix; // characters before the digit places (a blank)
    char fill = ' ';
    int places = 0;
    int decimals = 0;
    bool point = false;
};

ReportMask parseReportMask(std::string_view mask)
{
    ReportMask m;
    for (size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        if (c == '*' && i + 1 < mask.size()) {
            m.places += 2;
            m.fill = mask[++i];
        } else if (c == '#' && !m.point) {
            m.places += 1;
        } else if (c == '.') {
            m.point = true;
        } else if (c == '0' && m.point) {
            m.decimals += 1;
        } else if (m.places == 0 && !m.point) {
            m.prefix += c;
        }
    }
    return m;
}

// The digits of |value| x 10^decimals rounded to a whole number: first to 19
// significant digits, then at the decimals, exact ties to the even digit.
std::string roundedScaledDigits(long double value, int decimals)
{
    char buf[64];
    // printf rounds the exact binary value, an exact tie to the even digit
    std::snprintf(buf, sizeof buf, "%.18Le", std::fabs(value));
    const std::string text = buf; // d.ddddddddddddddddddde+XX
    std::string digits = text.substr(0, 1) + text.substr(2, 18);
    const int exponent = std::atoi(text.c_str() + 21);
    // value = digits x 10^(exponent - 18); scaled = digits x 10^shift
    const int shift = exponent - 18 + decimals;
    if (shift >= 0)
        return digits + std::string(static_cast<size_t>(shift), '0');
    const int dropped = -shift;
    if (dropped > 19)
        return "0";
    std::string kept = digits.substr(0, 19 - dropped);
    const std::string rest = digits.substr(19 - dropped);
    const std::string tie = "5" + std::string(rest.size() - 1, '0');
    const int cmp = rest.compare(tie);
    const bool odd = !kept.empty() && (kept.back() - '0') % 2 == 1;
    if (kept.empty())
        kept = "0";
    if (cmp > 0 || (cmp == 0 && odd)) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i < 0)
            kept.insert(0, 1, '1');
        else
            kept[i] += 1;
    }
    return kept;
}

} // namespace

std::string reportMask(long double value, std::string_view mask)
{
    if (!std::isfinite(value))
        value = 0;
    const ReportMask m = parseReportMask(mask);
    std::string digits = roundedScaledDigits(value, m.decimals);
    if (digits.size() < static_cast<size_t>(m.decimals) + 1)
        digits.insert(0, static_cast<size_t>(m.decimals) + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - m.decimals);
    const std::string fraction = digits.substr(digits.size() - m.decimals);
    const size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "0" : whole.substr(first);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string left = (value < 0 && !zero ? "-" : "") + whole;
    if (left.size() < static_cast<size_t>(m.places))
        left.insert(0, static_cast<size_t>(m.places) - left.size(), m.fill);
    return m.prefix + left + (m.point ? "." + fraction : std::string());
}

long double reportRatio(long double dividend, long double divisor)
{
    return divisor == 0 ? 0.0L : dividend / divisor;
}

std::string reportLeagueText(const std::string& league) { return replaceAll(league, "\\", ""); }

std::string reportColumnText(const std::string& text, int columns)
{
    const size_t room = columns > 1 ? static_cast<size_t>(columns - 1) : 0;
    return text.size() > room ? text.substr(0, room) : text;
}

ReportText& ReportText::setup()
{
    bytes_ += std::string("\x1B\x22\x53\x1B\x67\x1B\x6B\x0A\x1B\x72\x32\x1B\x45\x1B\x2B\x17\r\n", 18);
    bytes_ += "\x1B\x1E" "C\r\n";
    return *this;
}

ReportText& ReportText::title(const std::string& text)
{
    bytes_ += text + "\r\r\n";
    return *this;
}

ReportText& ReportText::reset()
{
    bytes_ += "\x1B\x1E" "0\x1Br0\x1B" "F\r\n";
    return *this;
}

ReportText& ReportText::tabs(const std::vector<int>& columns)
{
    bytes_ += "\x1B" "D";
    for (int c : columns)
        bytes_ += static_cast<char>(c);
    bytes_ += std::string(1, '\0') + "\r\n";
    return *this;
}

ReportText& ReportText::row(const std::vector<std::string>& fields, bool withCr)
{
    for (const std::string& f : fields)
        bytes_ += "\t" + f;
    bytes_ += withCr ? "\r\r\n" : "\r\n";
    return *this;
}

ReportText& ReportText::line(std::string_view bytes)
{
    bytes_ += bytes;
    bytes_ += "\r\n";
    return *this;
}

ReportText& ReportText::redOn() { return line("\x1Br1"); }
ReportText& ReportText::redOff() { return line("\r\x1Br0"); }

std::string reportPlayerName(const std::string& name)
{
    const size_t first = name.find_first_not_of(kCareerMark);
    if (first == std::string::npos)
        return std::string();
    const size_t last = name.find_last_not_of(kCareerMark);
    return name.substr(first, last - first + 1);
}
