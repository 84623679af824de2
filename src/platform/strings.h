#pragma once
// Fields of a text split at one separator character ("a|b||c" at '|'): every
// field counts, empty ones too, so the empty text is one empty field.
#include <string>
#include <vector>

// Every field of the text, in order.
std::vector<std::string> splitText(const std::string& text, char sep);
// Field n counted from 1 (n of 1 or less gives the first), or the empty text
// when the text has fewer fields.
std::string fieldOfText(const std::string& text, int n, char sep);
