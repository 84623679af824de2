#pragma once
// Fields of a delimited text ("a|b|c" with the delimiter "|"). Fields are
// numbered from 1; the field count is the number of delimiters plus one, so
// the empty text is one empty field. A rebuilt text places the delimiter
// before a field only when the text built so far is not empty: empty fields at
// its start vanish, empty fields after the first non-empty one remain.
#include <string>

// Field n, or the empty text when n is below 1 or above the field count.
std::string getDelimitedField(const std::string& text, int n, const std::string& delimiter);
// Replaces field n (1 to the field count); otherwise leaves the text unchanged.
void setDelimitedField(std::string& text, const std::string& value, int n, const std::string& delimiter);
// Inserts the value before field n; n of 1 or less puts it first, n above the
// field count last (the value alone for the empty text).
void insertDelimitedField(std::string& text, const std::string& value, int n, const std::string& delimiter);
// Removes field n (1 to the field count); otherwise leaves the text unchanged.
void deleteDelimitedField(std::string& text, int n, const std::string& delimiter);
// The number of fields.
int delimitedFieldCount(const std::string& text, const std::string& delimiter);

