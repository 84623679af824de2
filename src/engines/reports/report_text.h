#pragma once
// The printable report file: the escape-coded text the print layer reads
// (report_pages.h), its byte frame and its number masks. Every line ends
// CR LF; a text line carries one more CR before that.
//
//   set-up line     ESC " S, ESC g (condensed), ESC k 0A (typeface 10),
//                   ESC r 2 (blue), ESC E (bold), ESC + 17 (23/360 inch lines)
//   alignment line  ESC 1E C (centred)
//   title           text, CR
//   reset line      ESC 1E 0 (left), ESC r 0 (black), ESC F (bold off)
//   tab line        ESC D, one byte a tab stop (its character column), 00
//   rows            TAB before every field, CR
//
// Number masks: "*c" makes two digit places filled with c, each "#" one more
// place, "." the point and each "0" after it a decimal always shown; a
// leading blank is copied. The value is taken to 19 significant digits and
// then rounded to the mask's decimals, exact ties to the even digit (529/2000
// under "* .000" is " 0.264"); a whole part of zero shows 0; the minus sign
// stands just before the digits; a whole part wider than its places is shown
// whole. The lists' maskText (platform/textvalue.h) writes ".264" for the same
// mask, so the reports have their own.
#include <string>
#include <string_view>
#include <vector>

std::string reportMask(long double value, std::string_view mask);

// The reports' count masks: two and three digit places.
inline constexpr const char* kReportCount = "* #";
inline constexpr const char* kReportCount2 = "* ##";

// A player's name without the career marks at its beginning and its end.
std::string reportPlayerName(const std::string& name);

// dividend / divisor; 0 when the divisor is 0 (a team without at-bats bats
// 0.000, whatever the dividend).
long double reportRatio(long double dividend, long double divisor);

// The title's league text: the league name without its "\" characters.
std::string reportLeagueText(const std::string& league);

// A text cut to a column `columns` characters wide: at most columns - 1
// characters, so that a blank stays before the next tab stop and a long team
// name does not push the rest of its row past their stops.
std::string reportColumnText(const std::string& text, int columns);

// A report file in the making.
class ReportText {
public:
    // Frame lines 1 and 2: the set-up line and the centred alignment.
    ReportText& setup();
    // A title line (text, CR).
    ReportText& title(const std::string& text);
    // The reset line: left, black, bold off.
    ReportText& reset();
    // The tab line with the stops at these character columns.
    ReportText& tabs(const std::vector<int>& columns);
    // A row: TAB before every field, then CR (withCr false: no CR).
    ReportText& row(const std::vector<std::string>& fields, bool withCr = true);
    // A line of its own bytes, then CR LF.
    ReportText& line(std::string_view bytes);
    // The red line before a total row and the black one after it.
    ReportText& redOn();
    ReportText& redOff();

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};
