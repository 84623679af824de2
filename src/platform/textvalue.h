#pragma once
// Text values of the league files: numbers in print form, one value a line
// ended by CR LF, read back in the order written. Texts are the program's
// single-byte texts, kept as bytes (a career-mode name ends in byte 153);
// they become Unicode only where they reach the screen (platform/codepage.h).
#include <cstdint>
#include <string>
#include <string_view>

// ---- Numbers as texts ------------------------------------------------------

// Print form: a sign position (blank or "-"), the digits, one trailing blank.
//   5 -> " 5 ", -3 -> "-3 ", 0 -> " 0 ".
std::string printForm(long long v);
// Single precision: at most 7 significant digits, no trailing zeros, no zero
// before the point of a value below 1 (0.25 -> " .25 "), the exponent form
// ("1.5E+10") only when the integer part needs more than 7 digits or the value
// more than 7 digits after the point.
std::string printFormSingle(float v);
// Double precision: the same rules with 16 significant digits.
std::string printFormDouble(double v);

// A number joined into a message text: the sign position and the digits, no
// trailing blank ("Error " + numText(9) == "Error  9").
std::string numText(long long v);
std::string numTextSingle(float v);

// The digits of a single without any sign position (".25", "-3", "1.5E+10").
std::string singleDigits(float v);

// Joined form: one value a line without the trailing blank, " 12" CR LF.
std::string joinedForm(long long v);

// ---- Texts to numbers ------------------------------------------------------

// The value of a text: leading blanks and tabs skipped, an optional sign,
// digits with one decimal point, an optional exponent (E or D); the number ends
// at the first character that does not fit. A text with no number is 0.
double valText(std::string_view text);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double v);

// A value made a 32-bit / 16-bit whole number (halves to even); outside the
// type's range raises run-time error 6 (overflow).
int32_t toInt32(double v);
int16_t toInt16(double v);

// A text turned into a whole number: valText, then halves to even.
int32_t textToInt(std::string_view text);

// ---- Markers ---------------------------------------------------------------

// Non-overlapping occurrences of marker in text, counted from the left (an
// empty marker occurs 0 times).
int countMarker(std::string_view text, std::string_view marker);
// The text holds the marker exactly once.
bool holdsMarkerOnce(std::string_view text, std::string_view marker);

// ---- Writing a league text file -------------------------------------------

class TextWriter {
public:
    void number(long long v) { out_ += printForm(v) + "\r\n"; }
    void single(float v) { out_ += printFormSingle(v) + "\r\n"; }
    void line(std::string_view text)
    {
        out_.append(text);
        out_ += "\r\n";
    }
    void joined(long long v) { out_ += joinedForm(v); }
    const std::string& bytes() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// ---- Reading a league text file -------------------------------------------

// Reads a file's bytes one line at a time. Every read takes one whole line,
// so a stray comma in a field never shifts the lines that follow. A line ends
// at CR (a following LF belongs to the ending); a last line without ending is
// still a line. Reading past the last line raises run-time error 62.
class TextReader {
public:
    explicit TextReader(std::string bytes);

    bool atEnd() const { return pos_ >= bytes_.size(); }
    // Lines read so far (the number of the line last read).
    long lineNumber() const { return line_; }

    // The whole line up to the CR, unchanged.
    std::string readLine();
    // One input field of the line: leading blanks skipped; a text that starts
    // with a double quote runs to the closing quote; otherwise the field ends
    // at the first comma or at the end of the line, and tab and LF characters
    // in it are dropped. The rest of the line is passed over.
    std::string readField();
    // A number: leading blanks skipped, the number ends at the first blank,
    // comma or the end of the line.
    double readNumber();
    int32_t readInt32() { return toInt32(readNumber()); }
    int16_t readInt16() { return toInt16(readNumber()); }
    float readSingle() { return static_cast<float>(readNumber()); }

private:
    std::string_view nextLine();
    std::string bytes_;
    size_t pos_ = 0;
    long line_ = 0;
};

// The line that starts at pos in bytes (pos below bytes.size()), with pos
// moved past it: the line ends at CR, a following LF belongs to the ending, a
// last line without ending is still a line. Lines are short: a plain scan
// beats a call per line.
inline std::string_view takeLine(std::string_view bytes, size_t& pos)
{
    const char* base = bytes.data() + pos;
    const char* end = bytes.data() + bytes.size();
    const char* p = base;
    while (p < end && *p != '\r')
        ++p;
    std::string_view ln(base, static_cast<size_t>(p - base));
    if (p < end) {
        ++p;
        if (p < end && *p == '\n')
            ++p;
    }
    pos = static_cast<size_t>(p - bytes.data());
    return ln;
}

// A whole number in plain print form (" 12 ", "-3", " 12"), which makes up
// nearly every line of the league clusters, read directly. False for anything
// else (a point, an exponent, ten or more digits): such a line goes to the
// general number reader, with the same result either way.
inline bool plainWhole(std::string_view ln, long long& out)
{
    size_t i = 0;
    const size_t n = ln.size();
    while (i < n && (ln[i] == ' ' || ln[i] == '\t'))
        ++i;
    bool neg = false;
    if (i < n && ln[i] == '-') {
        neg = true;
        ++i;
    }
    const size_t first = i;
    long long v = 0;
    while (i < n && ln[i] >= '0' && ln[i] <= '9' && i - first < 9) {
        v = v * 10 + (ln[i] - '0');
        ++i;
    }
    if (i == first)
        return false;
    if (i < n && ln[i] != ' ' && ln[i] != ',' && ln[i] != '\t')
        return false;
    out = neg ? -v : v;
    return true;
}

// The field and number rules of TextReader applied to one line's text.
std::string fieldOfLine(std::string_view line);
double numberOfLine(std::string_view line);
