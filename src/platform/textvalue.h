#pragma once
// Text values of the league files: numbers in print form, and the value of a
// number written as text. Texts are the program's single-byte texts, kept as
// bytes (a career-mode name ends in byte 153); they become Unicode only where
// they reach the screen (platform/codepage.h).
#include <cstddef>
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
// The most bytes writePrintFormSingle writes.
inline constexpr size_t kPrintFormSingleRoom = 50;
// printFormSingle(v) written at `out` (kPrintFormSingleRoom bytes): its
// length.
size_t writePrintFormSingle(float v, char* out);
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

// The two digits of v (0 to 99) at `at`, for writers that put a number's
// digits two at a time.
inline void putDigitPair(char* at, unsigned v)
{
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    at[0] = kPairs[2 * v];
    at[1] = kPairs[2 * v + 1];
}

// ---- Texts to numbers ------------------------------------------------------

// The value of a text: leading blanks and tabs skipped, an optional sign,
// digits with one decimal point, an optional exponent (E or D); the number ends
// at the first character that does not fit. A text with no number is 0.
double valText(std::string_view text);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double v);
// The same as an int, for a value known to fit (a coordinate, a colour part).
inline int roundHalfEvenInt(double v) { return static_cast<int>(roundHalfEven(v)); }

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

// ---- Number masks ----------------------------------------------------------

// A number written through a mask of the lists and reports. ";" separates up to
// three sections: the first for positive values (and for every value when it
// is the only one), the second for negative values (written as their size,
// without a minus sign of their own), the third for a value that rounds to
// zero at the first section's places. In a section:
//   "0"   a digit position that always shows a digit;
//   "#"   a digit position that shows a digit or nothing (0 with "#" is "");
//   "*c"  two more digit positions whose empty leading places show c ("* 0"
//         writes 7 as "  7"); the minus sign takes one of those places;
//   ","   left of the point: thousands separators (5512 with "* ,0" is "5,512");
//   "."   the decimal point; the positions after it give the decimal places;
//   "\c"  the character c itself; any other character stands for itself.
// Without a "0" before the point a value below 1 shows no whole digit (".275").
// The value is rounded to the last shown place, ties to the even digit; a
// number with more whole digits than the mask has places shows all of them.
// The minus sign of a one-section mask stands just before the digits
// ("\ 00" writes -5 as " -05"); a value that rounds to zero has no sign.
// A value that is not a number (zero over zero) or infinite is written as 0.
//
// Each mask is taken apart once a thread and kept (the lists write thousands
// of values through a few masks); a list can also keep its own NumberMask.
std::string maskText(double value, std::string_view mask);

// A mask taken apart once: the same texts as maskText, written without
// taking the mask apart again and without a text of its own on the way.
class NumberMask {
public:
    explicit NumberMask(std::string_view mask);

    // The value's text written at `out`, which has room() bytes; its length.
    size_t write(double value, char* out) const;
    // The most bytes write() writes for any value.
    size_t room() const { return room_; }
    // The value's text.
    std::string text(double value) const;

private:
    struct Section {
        std::string prefix; // literal characters before the number
        std::string suffix; // literal characters after it
        int fillPlaces = 0; // places of "*c" (two each)
        char fill = ' ';
        int wholeZeros = 0;  // "0" before the point
        int wholeHashes = 0; // "#" before the point
        bool thousands = false;
        bool point = false;
        int decimalZeros = 0;  // "0" after the point
        int decimalHashes = 0; // "#" after the point, trailing zeros dropped
    };
    static Section parse(std::string_view section);
    static size_t roomOf(const Section& s);
    size_t writeValue(double value, char* out) const;
    // The text of a one-section mask of "0" and "*c" places and a point
    // (no "#", no thousands, no characters of its own), as writeValue
    // writes it, for a value whose digits the quick rounding gives; false
    // (nothing written) for any other.
    bool writePlain(double value, char* out, size_t& length) const;
    static size_t writeSection(double size, bool minus, const Section& s, char* out);
    static size_t writeDigits(const char* whole, const char* wholeEnd, const char* decimals, size_t places, bool minus,
                              const Section& m, char* out);
    Section sections_[3];
    int count_ = 1;
    bool negativeSection_ = false; // a second section that is not empty
    bool plain_ = false;           // writePlain takes the mask
    size_t room_ = 0;
    size_t plainRoom_ = 0; // the most bytes writePlain writes for the mask
};
