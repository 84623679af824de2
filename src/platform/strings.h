#pragma once
// The one home of the small text helpers: replace, split, field, trim and
// case. Texts are the program's single-byte texts; case changes touch the
// ASCII letters only, whatever the locale.
//
// Fields of a text split at one separator character ("a|b||c" at '|'): every
// field counts, empty ones too, so the empty text is one empty field.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The line end of the texts the program shows and writes.
inline constexpr const char* kCrLf = "\r\n";

// Every non-overlapping `from`, left to right, replaced by `to` in one pass
// (the replacement is not searched again). An empty `from` leaves the text.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Every field of the text, in order.
std::vector<std::string> splitText(const std::string& text, char sep);
// The same at a separator text ("a, b" at ", "); an empty separator gives the
// whole text as its one field.
std::vector<std::string> splitText(std::string_view text, std::string_view sep);
// As splitText, but the empty text has no field at all (a list of items).
std::vector<std::string> splitItems(const std::string& text, char sep);
// The words of a text: the non-empty runs between any of the separator
// characters ("a, b,,c" at " ," gives a, b and c).
std::vector<std::string> splitWords(std::string_view text, std::string_view separators);
// Field n counted from 1 (n of 1 or less gives the first), or the empty text
// when the text has fewer fields.
std::string fieldOfText(const std::string& text, int n, char sep);
// The same field where it lies in `text`, without a copy.
std::string_view fieldOfView(std::string_view text, int n, char sep);
// Field n counted from 1; the empty text when n is below 1 or the text has
// fewer fields.
std::string numberedField(const std::string& text, int n, char sep);

// The number written with at least `width` digits, zeros in front ("007");
// a negative number keeps its sign in the width ("-5" at width 2).
std::string zeroPadded(int value, int width);
// The digits grouped by thousands with commas ("1,234,567"), at least
// `minDigits` digits with zeros in front ("000" at 3, "01,234" at 5), a "-"
// before a negative number.
std::string groupedThousands(long long value, int minDigits = 1);

// The text without the characters of `lead` at its start and of `trail` at
// its end.
std::string trimChars(std::string_view text, std::string_view lead, std::string_view trail);
// Blanks (spaces only; tabs and line ends stay) off both ends.
std::string trimBlanks(std::string_view text);
// The text holds at least one of the marks.
bool containsAny(std::string_view text, std::initializer_list<const char*> marks);
// Blanks off the start only.
std::string trimLeadingBlanks(std::string_view text);
// Blanks off the end only.
std::string trimTrailingBlanks(std::string_view text);
// Blanks and tabs off both ends.
std::string trimBlanksAndTabs(std::string_view text);
// Blanks, tabs, carriage returns and line feeds off both ends.
std::string trimWhitespace(std::string_view text);
// Carriage returns and line feeds off both ends.
std::string trimCrLf(std::string_view text);
// A line as read from a file: blanks and tabs off its start, blanks, tabs and
// line ends off its end.
std::string trimLine(std::string_view text);
// Every blank taken out, wherever it stands.
std::string withoutBlanks(std::string_view text);

// Every control character (a byte below 32, and 127: tab, CR, LF ...) made a
// blank, and so is each character of a UTF-8 text that breaks a line: a
// control character of U+0080 to U+009F (NEL ...), the line separator U+2028
// and the paragraph separator U+2029; so that a text from outside stays on
// one line.
std::string controlsToBlanks(std::string_view text);
// The characters of a UTF-8 text: the bytes that begin one (a byte that
// continues a sequence, 10xxxxxx, adds none).
size_t utf8Characters(std::string_view text);

// The letters a to z made capitals; every other byte stays as it is.
std::string upperAscii(std::string text);
// The letters A to Z made small; every other byte stays as it is.
std::string lowerAscii(std::string text);
