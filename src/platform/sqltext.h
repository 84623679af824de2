#pragma once
// Texts of the league server: quoting of names and values for SQL the program
// builds itself, the cleaning of result-set texts (rows end in CR LF, values
// separated by ",", texts in double quotes, "[h0D]" "[h0A]" "[h00]" escapes),
// and the date-time texts the server rows carry.
#include <string>
#include <string_view>
#include <vector>

// ---- Quoting ----------------------------------------------------------------

// `name` between backticks, inner backticks doubled.
std::string sqlIdent(const std::string& name);
// `text` between single quotes, inner single quotes and backslashes doubled
// (a backslash escapes under the server's default SQL mode), a NUL byte
// written as the server's "\0".
std::string sqlQuote(const std::string& text);
// "NULL" for an empty text, else sqlQuote.
std::string sqlQuoteOrNull(const std::string& text);

bool isAllDigits(const std::string& text);
bool isSignedInteger(const std::string& text);
bool isSignedDecimal(const std::string& text);

// A value as it goes into SQL the program builds itself: trimmed; "" -> '';
// NULL (any case) -> NULL; a text starting "SQL:" (any case) -> the rest, raw;
// a signed integer or decimal -> bare; anything else -> sqlQuote. Only for
// values the program makes: outside data goes as bound parameters.
std::string sqlValue(const std::string& value);

// "|"-lists joined with ",": names through sqlIdent, values through sqlValue,
// or pairs name = value (empty when either list is empty or their counts
// differ).
std::string sqlIdentList(const std::string& names);
std::string sqlValueList(const std::string& values);
std::string sqlAssignList(const std::string& names, const std::string& values);

// ---- Result texts ---------------------------------------------------------------

// Fills `rows` (index 0 unused, rows from 1) with the rows of a result text,
// each cleaned by csvRowClean (csv true) or resultFieldTrim. Always true.
bool resultToArray(const std::string& result, std::vector<std::string>& rows, bool csv);
// The row's values unquoted and trimmed, joined again with ",".
void csvRowClean(const std::string& row, std::string& cleaned);
// Every "[h00]" removed, then CR, LF and blanks stripped from both ends.
std::string resultFieldTrim(const std::string& text);
// Every double quote, "[h0A]", "[h0D]", "[h00]", CR LF pair, "null" and the
// two-character texts "\r" and "\n" removed, in that order.
std::string cleanField(const std::string& text);
// Double quotes, "[h0A]" and "[h00]" removed, "[h0D]" turned into CR LF.
std::string unescapeText(const std::string& text);
// An owner's text as stored on the league server, where each quote became a
// grave accent, shown with its quotes again: a pair of grave accents is a
// double quote, a single one an apostrophe ("``Lefty`` didn`t" gives
// "\"Lefty\" didn't").
std::string graveAccentsAsQuotes(std::string_view text);
// Only the characters 32 to 126 except the double quote.
std::string textPrintable(const std::string& text);

// "YYYY-MM-DD hh:mm:ss" from a date ("YYYY-MM-DD" or "MM-DD-YYYY", "/" allowed
// for "-") and a time ("h:m:s", parts missing are "00"); "" for another date.
std::string sqlDateTimeText(const std::string& date, const std::string& time);
// sqlDateTimeText of the local date and time.
std::string sqlNowText();
// "January 5, 2024" from "2024-01-05" style dates; "" when not a date.
std::string longDateText(const std::string& date);
