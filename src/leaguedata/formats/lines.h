#pragma once
// The league's line files: one value a line ended by CR LF, read back in the
// order written (the team file, the stat cluster, the league cluster, the
// draft card). This header owns the one line reader, the one line writer and
// the one parser of number lines that all of them use.
//
// Number lines. A number is written in print form: a sign position (blank or
// "-"), the digits, one trailing blank (" 5 ", "-3 "); a single may carry a
// point and an exponent (" .25 ", " 1.5E+10 "). A number line is read thus:
//   - blanks and tabs before the number are skipped;
//   - an optional sign ("-" or "+"), digits with at most one point, an
//     optional exponent (E or D, either case, with an optional sign);
//   - the number ends at the first blank, comma or tab; what follows is passed
//     over ("12 34" is 12, "7,8" is 7);
//   - a line with no number in front (blank, junk) is 0, and junk after the
//     digits ends the number ("12abc" is 12);
//   - the value is then made the element's kind: a single as it is, a 16-bit
//     or 32-bit whole number with halves to the even neighbour (2.5 -> 2,
//     3.5 -> 4); outside the kind's range raises run-time error 6.
// Nearly every line of the clusters is a whole number of at most nine digits
// in plain print form; the reader takes such a line and its ending in one
// pass, with the very result the rules above give.
//
// A reader that must refuse a damaged line instead of reading the number in
// front of it (the team file) checks the line with isPrintedNumber first.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/textvalue.h"

namespace formats {

// A whole number in plain print form at p (blanks or tabs, an optional "-",
// one to nine digits, then the end, a CR, blank, comma or tab): its value in
// out and the first character after the digits; nullptr for anything else (a
// "+", a point, an exponent, ten or more digits, junk), which then goes to the
// general rules with the same result either way.
inline const char* plainWholeAt(const char* p, const char* end, long long& out)
{
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    bool neg = false;
    if (p < end && *p == '-') {
        neg = true;
        ++p;
    }
    const char* first = p;
    long long v = 0;
    while (p < end && *p >= '0' && *p <= '9' && p - first < 9) { // nine digits at most
        v = v * 10 + (*p - '0');
        ++p;
    }
    if (p == first)
        return nullptr;
    if (p < end && *p != '\r' && *p != ' ' && *p != ',' && *p != '\t')
        return nullptr;
    out = neg ? -v : v;
    return p;
}

// The shape nearly every number line of the clusters and the team file has:
// a blank or "-", one to seven digits, an optional blank, then CR LF, with at
// least 16 bytes from p to the end of the bytes. Its value in out and the
// start of the next line; nullptr for any other line, which the general
// readers then take (for a line taken here they give the same value and the
// same next line). The digits are found and read eight bytes at a time.
[[gnu::always_inline]] inline const char* shortWholeLine(const char* p, const char* end, long long& out)
{
    if constexpr (std::endian::native != std::endian::little)
        return nullptr;
    if (end - p < 16)
        return nullptr;
    const bool neg = *p == '-';
    if (!neg && *p != ' ')
        return nullptr;
    uint64_t bytes;
    std::memcpy(&bytes, p + 1, 8);
    // one digit and the print form's blank, the commonest line of the team
    // file: " 5 " CR LF
    // and one digit joined, without the blank, the commonest line of the
    // clusters' statistics rows: " 0" CR LF
    if (const uint64_t digit = (bytes & 0xFF) - '0'; digit < 10) {
        if (((bytes >> 8) & 0xFFFFFF) == 0x0A0D20) {
            out = neg ? -static_cast<long long>(digit) : static_cast<long long>(digit);
            return p + 5;
        }
        if (((bytes >> 8) & 0xFFFF) == 0x0A0D) {
            out = neg ? -static_cast<long long>(digit) : static_cast<long long>(digit);
            return p + 4;
        }
    }
    // a digit byte becomes its value (0..9); any other byte is 10 or more
    const uint64_t t = bytes ^ 0x3030303030303030ULL;
    // the high bit of every byte that is no digit (a carry out of such a
    // byte reaches only the bytes after it)
    const uint64_t other = ((t + 0x7676767676767676ULL) | t) & 0x8080808080808080ULL;
    if (other == 0)
        return nullptr; // eight digits or more
    const int n = std::countr_zero(other) / 8; // the digits before the first other byte
    if (n == 0)
        return nullptr;
    const char* q = p + 1 + n;
    if (*q == ' ')
        ++q;
    if (q[0] != '\r' || q[1] != '\n')
        return nullptr;
    // the n digits moved to the top with zeros before them, then paired up:
    // two digits a byte, four a half-word, eight in all
    uint64_t v = t << (64 - 8 * n);
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
         (((v >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
        32;
    const long long value = static_cast<long long>(v);
    out = neg ? -value : value;
    return q + 2;
}

// The value of a number line by the rules above, before it is made a kind.
double numberOfLine(std::string_view line);

// A value made a single; beyond a single's range raises run-time error 6, as
// the whole kinds do (a single that read as infinite could not be written back
// as a number).
float singleOf(double v);

// A value of a number line made the element kind T (int16_t, int32_t, float).
template <class T>
T numberAs(double v)
{
    if constexpr (std::is_same_v<T, float>)
        return singleOf(v);
    else if constexpr (std::is_same_v<T, int16_t>)
        return toInt16(v);
    else
        return toInt32(v);
}

// A plain whole number (at most nine digits: exact, and within 32 bits) made
// the element kind T.
template <class T>
T wholeAs(long long w)
{
    if constexpr (std::is_same_v<T, float>)
        return static_cast<float>(static_cast<double>(w));
    else if constexpr (std::is_same_v<T, int16_t>)
        return (w >= INT16_MIN && w <= INT16_MAX) ? static_cast<int16_t>(w) : toInt16(static_cast<double>(w));
    else
        return static_cast<int32_t>(w);
}

// The number a line holds, as the element kind T: the parser of every number
// line.
template <class T>
T numberLine(std::string_view line)
{
    long long w;
    if (plainWholeAt(line.data(), line.data() + line.size(), w))
        return wholeAs<T>(w);
    return numberAs<T>(numberOfLine(line));
}

// A line that is a printed number and nothing else: blanks around an optional
// sign, digits with at most one point, an optional exponent (E or D, either
// case, optional sign, at least one digit). Tabs, commas and any other text
// make it no number.
bool isPrintedNumber(std::string_view line);

// One input field of a line: leading blanks skipped; a text that starts with
// a double quote runs to the closing quote (or the end of the line);
// otherwise the field ends at the first comma or at the end of the line, and
// tab and LF characters in it are dropped.
std::string fieldOfLine(std::string_view line);
// The same field put into out (its storage kept where it is large enough).
void fieldOfLineInto(std::string_view line, std::string& out);
// The same field as a part of the line, or, where characters are dropped
// from it, made in `made` (the view then looks at made).
std::string_view fieldOfLineView(std::string_view line, std::string& made);

// A line in print form that holds a whole number of at most nine digits and
// nothing else (blanks, an optional "-", the digits, blanks): its value in
// out. False for any other line, which isPrintedNumber and numberLine then
// judge; for a line taken here both give this value.
// Reads a printed whole number at `p` (blanks, an optional '-', at most nine
// digits, blanks) into `out` and leaves `p` after it; false when no digit is
// there.
inline bool scanPrintedWhole(const char*& p, const char* const end, long long& out)
{
    while (p < end && *p == ' ')
        ++p;
    const bool neg = p < end && *p == '-';
    p += neg ? 1 : 0;
    const char* const first = p;
    long long v = 0;
    while (p < end && *p >= '0' && *p <= '9' && p - first < 9) {
        v = v * 10 + (*p - '0');
        ++p;
    }
    if (p == first)
        return false;
    while (p < end && *p == ' ')
        ++p;
    out = neg ? -v : v;
    return true;
}

inline bool printedWhole(std::string_view line, long long& out)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    long long v = 0;
    if (!scanPrintedWhole(p, end, v))
        return false;
    if (p != end)
        return false;
    out = v;
    return true;
}

// A line in print form that holds a number with a point and at most fifteen
// digits and nothing else (blanks, an optional "-", the digits with one
// point, blanks): " .25 ", " 105.75 ". Its value in out, the very double
// numberOfLine gives (both parts are exact doubles, so their quotient is the
// correctly rounded value). False for any other line.
inline bool printedDecimal(std::string_view line, double& out)
{
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p < end && *p == ' ')
        ++p;
    const bool neg = p < end && *p == '-';
    p += neg ? 1 : 0;
    long long m = 0;
    int digits = 0, after = -1;
    for (; p < end; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (++digits > 15)
                return false;
            m = m * 10 + (*p - '0');
            after += after >= 0 ? 1 : 0;
        } else if (*p == '.' && after < 0) {
            after = 0;
        } else {
            break;
        }
    }
    if (digits == 0 || after < 0)
        return false;
    while (p < end && *p == ' ')
        ++p;
    if (p != end)
        return false;
    const double v = static_cast<double>(m) / kTens[after];
    out = neg ? -v : v;
    return true;
}

} // namespace formats

// Reads a file's bytes one line at a time. Every read takes one whole line,
// so a stray comma in a field never shifts the lines that follow. A line ends
// at CR (a following LF belongs to the ending); a last line without ending is
// still a line. Reading past the last line raises run-time error 62. The
// reader looks at the caller's bytes, which must outlive it.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : bytes_(bytes) {}
    explicit LineReader(const char* bytes) : bytes_(bytes) {}
    explicit LineReader(std::string&&) = delete; // the bytes would not outlive the reader

    bool atEnd() const { return pos_ >= bytes_.size(); }
    // Lines read so far (the number of the line last read).
    long long lineNumber() const { return line_; }

    // The next line up to its CR, unchanged.
    std::string_view nextLine()
    {
        if (atEnd())
            raiseEnd();
        const char* base = bytes_.data() + pos_;
        const char* end = bytes_.data() + bytes_.size();
        const char* p = static_cast<const char*>(std::memchr(base, '\r', static_cast<size_t>(end - base)));
        if (!p)
            p = end;
        std::string_view ln(base, static_cast<size_t>(p - base));
        pos_ = afterEnding(p);
        ++line_;
        return ln;
    }

    // The next line when it holds a whole number of at most nine digits in
    // print form and nothing else (formats::printedWhole) and another line
    // follows it: its value in out, and the line is read. False, with nothing
    // read, for any other line.
    bool nextPrintedWhole(long long& out)
    {
        const char* const base = bytes_.data();
        if (const char* next = formats::shortWholeLine(base + pos_, base + bytes_.size(), out)) {
            pos_ = static_cast<size_t>(next - base);
            ++line_;
            return true;
        }
        return nextPrintedWholeOther(out);
    }

    // The next line when it has the commonest shape of a number line
    // (formats::shortWholeLine, at least 16 bytes before the end of the
    // bytes): its value in out, and the line is read. False, with nothing
    // read, for any other line.
    [[gnu::always_inline]] bool nextShortWhole(long long& out)
    {
        const char* const base = bytes_.data();
        if (const char* next = formats::shortWholeLine(base + pos_, base + bytes_.size(), out)) {
            pos_ = static_cast<size_t>(next - base);
            ++line_;
            return true;
        }
        return false;
    }

    // readNumber for a line that nextShortWhole did not take.
    template <class T>
    T readOtherNumber()
    {
        const char* const base = bytes_.data();
        return oneNumber<T>(base, base + bytes_.size());
    }

    std::string readLine() { return std::string(nextLine()); }

    // One input field of the line (formats::fieldOfLine); the rest of the
    // line is passed over.
    std::string readField() { return formats::fieldOfLine(nextLine()); }

    // The next line as a number of the element kind T.
    template <class T>
    T readNumber()
    {
        const char* const base = bytes_.data();
        const char* const end = base + bytes_.size();
        long long w;
        if (const char* next = formats::shortWholeLine(base + pos_, end, w)) {
            pos_ = static_cast<size_t>(next - base);
            ++line_;
            return formats::wholeAs<T>(w);
        }
        if (const char* p = formats::plainWholeAt(base + pos_, end, w)) {
            pos_ = static_cast<size_t>(pastLine(p, end) - base);
            ++line_;
            return formats::wholeAs<T>(w);
        }
        return generalNumber<T>();
    }
    // The next count lines as numbers of the element kind T into row[0] ..
    // row[count - 1], as readNumber takes them one by one.
    template <class T>
    void readNumbers(T* row, long count)
    {
        if (const long k = readNumbersHere(row, count); k < count)
            row[k] = generalNumber<T>(); // past the last line: raises
    }
    // The same for as many of the count lines as the bytes hold: the
    // number of lines read (short of count only at the end of the bytes).
    template <class T>
    long readNumbersHere(T* row, long count)
    {
        const char* const base = bytes_.data();
        const char* const end = base + bytes_.size();
        long k = 0;
        while (k < count && pos_ < bytes_.size()) {
            // the lines of the plain print form, the place kept in a
            // register while they last (no line waits for the place the
            // one before it stored)
            const char* p = base + pos_;
            const long first = k;
            if (end - p >= 16) {
                const char* const last = end - 16; // the last place with 16 bytes after it
                bool other = false;
                while (!other && k < count && p <= last) {
                    // a line taken here is at most 11 bytes long: as many
                    // lines as must start by the last place are taken
                    // without a look at it
                    const long stop = std::min(count, k + static_cast<long>((last - p) / 11) + 1);
                    while (k < stop) {
                        // one digit after its blank, joined or with the print
                        // form's blank (nearly every line of a statistics row):
                        // the line's bytes less the line of a 0 leave the digit
                        // alone exactly when the line has that shape
                        if constexpr (std::endian::native == std::endian::little) {
                            uint64_t bytes;
                            std::memcpy(&bytes, p, 8);
                            // " d " CR LF, as the line writer prints them (the five bytes moved to the top)
                            const uint64_t blank = std::rotr((bytes << 24) - (0x0A0D203020ULL << 24), 32);
                            if (blank < 10) {
                                row[k++] = static_cast<T>(blank);
                                p += 5;
                                continue;
                            }
                            // " dd " CR LF, the next commonest: both digits alone,
                            // each at most 9, exactly when the line has that shape
                            const uint64_t pair = std::rotr((bytes << 16) - (0x0A0D20303020ULL << 16), 24);
                            if ((pair & ~0x0F0FULL) == 0 && ((pair + 0x0606ULL) & 0x1010ULL) == 0) {
                                row[k++] = static_cast<T>((pair & 0xFF) * 10 + (pair >> 8));
                                p += 6;
                                continue;
                            }
                            // " d" CR LF
                            const uint32_t joined = std::rotr(static_cast<uint32_t>(bytes) - 0x0A0D3020U, 8);
                            if (joined < 10) {
                                row[k++] = static_cast<T>(joined);
                                p += 4;
                                continue;
                            }
                        }
                        long long w;
                        const char* next = formats::shortWholeLine(p, end, w);
                        if (!next) {
                            other = true;
                            break;
                        }
                        row[k++] = formats::wholeAs<T>(w);
                        p = next;
                    }
                }
            }
            pos_ = static_cast<size_t>(p - base);
            line_ += k - first;
            // a line of any other shape, or one near the end of the bytes
            if (k < count && pos_ < bytes_.size())
                row[k++] = oneNumber<T>(base, end);
        }
        return k;
    }
    int32_t readInt32() { return readNumber<int32_t>(); }
    int16_t readInt16() { return readNumber<int16_t>(); }
    float readSingle() { return readNumber<float>(); }

private:
    // The next line as a number of the element kind T, for readNumbersHere:
    // a line that shortWholeLine does not take (or one near the end of the
    // bytes), as readNumber takes it.
    template <class T>
    [[gnu::noinline]] T oneNumber(const char* base, const char* end)
    {
        long long w;
        if (const char* p = formats::plainWholeAt(base + pos_, end, w)) {
            pos_ = static_cast<size_t>(pastLine(p, end) - base);
            ++line_;
            return formats::wholeAs<T>(w);
        }
        return generalNumber<T>();
    }
    // nextPrintedWhole for a line of any other shape (kept out of the inlined path).
    [[gnu::noinline]] bool nextPrintedWholeOther(long long& out)
    {
        const char* const base = bytes_.data();
        const char* const end = base + bytes_.size();
        const char* p = base + pos_;
        long long v = 0;
        if (!formats::scanPrintedWhole(p, end, v))
            return false;
        if (p == end || *p != '\r')
            return false;
        ++p;
        if (p < end && *p == '\n')
            ++p;
        if (p == end)
            return false;
        pos_ = static_cast<size_t>(p - base);
        ++line_;
        out = v;
        return true;
    }
    // Any other number line, by the general rules (kept out of the loops
    // over plain whole numbers).
    template <class T>
    [[gnu::noinline]] T generalNumber()
    {
        const std::string_view ln = nextLine();
        // a number with a point in print form (a single's usual line): the
        // very value the general rules give, without their text
        if (double decimal; formats::printedDecimal(ln, decimal))
            return formats::numberAs<T>(decimal);
        return formats::numberAs<T>(formats::numberOfLine(ln));
    }
    // Past the line that holds p and its ending; the print form's own ending
    // (a blank, CR, LF) right after p is the usual case.
    static const char* pastLine(const char* p, const char* end)
    {
        if (end - p >= 3 && p[0] == ' ' && p[1] == '\r' && p[2] == '\n')
            return p + 3;
        while (p < end && *p != '\r')
            ++p;
        if (p < end) {
            ++p;
            if (p < end && *p == '\n')
                ++p;
        }
        return p;
    }
    // The position after the line ending at p (a CR, its LF, or the end).
    size_t afterEnding(const char* p) const
    {
        const char* end = bytes_.data() + bytes_.size();
        if (p < end) {
            ++p;
            if (p < end && *p == '\n')
                ++p;
        }
        return static_cast<size_t>(p - bytes_.data());
    }
    [[noreturn]] static void raiseEnd();

    std::string_view bytes_;
    size_t pos_ = 0;
    long long line_ = 0;
};

namespace formats {

// The whole lines of the numbers -999 to 999 as the line writer puts them,
// sign and all, in both forms (with the trailing blank: " 7 \r\n", joined:
// "-42\r\n"), seven bytes at most, each in eight bytes whose last holds the
// line's length: such a line (nearly every line of a cluster) is one load
// and one store of eight bytes.
struct SmallLines {
    static constexpr int kMost = 999;
    char line[2][2 * kMost + 1][8]{};
    constexpr SmallLines()
    {
        for (int blank = 0; blank < 2; ++blank)
            for (int v = -kMost; v <= kMost; ++v) {
                char* const at = line[blank][v + kMost];
                const int u = v < 0 ? -v : v;
                int n = 0;
                at[n++] = v < 0 ? '-' : ' ';
                if (u >= 100)
                    at[n++] = static_cast<char>('0' + u / 100);
                if (u >= 10)
                    at[n++] = static_cast<char>('0' + u / 10 % 10);
                at[n++] = static_cast<char>('0' + u % 10);
                if (blank)
                    at[n++] = ' ';
                at[n++] = '\r';
                at[n++] = '\n';
                at[7] = static_cast<char>(n);
            }
    }
    // The line of v, when v is from -kMost to kMost; nullptr for any other.
    template <bool TrailingBlank>
    [[gnu::always_inline]] constexpr const char* of(long long v) const
    {
        // unsigned arithmetic: one comparison for both ends, no overflow
        const unsigned long long at = static_cast<unsigned long long>(v) + kMost;
        return at <= 2 * kMost ? line[TrailingBlank][at] : nullptr;
    }
};
inline constexpr SmallLines kSmallLines{};

} // namespace formats

// Writes a file's bytes one line at a time, each ended by CR LF. The text
// grows in large steps and is written through a cursor, so a million lines
// cost no allocation each.
class LineWriter {
public:
    // A whole number in print form: " 5 ", "-3 ".
    void number(long long v) { whole(v, true); }
    // A whole number in joined form, without the trailing blank: " 12".
    void joined(long long v) { whole(v, false); }
    // Whole numbers a line each, in print form or joined: a row of a table
    // written with one look at the room left.
    template <bool TrailingBlank, class T>
    void wholes(const T* values, size_t n)
    {
        static_assert(std::is_integral_v<T>);
        char* p = room(n * kWholeRoom);
        const T* const end = values + n;
        // the table's line of 0, kept at hand: a number's line is at its
        // value from there
        const char(*zero)[8] = formats::kSmallLines.line[TrailingBlank] + formats::SmallLines::kMost;
        // held in a register: the compiler would otherwise work the table's
        // address out anew for every line
        asm("" : "+r"(zero));
        const auto put = [zero](char* at, long long v) {
            if (static_cast<unsigned long long>(v) + formats::SmallLines::kMost <= 2 * formats::SmallLines::kMost)
                [[likely]] {
                std::memcpy(at, zero[v], 8);
                return at + static_cast<unsigned char>(zero[v][7]);
            }
            return putLongWhole<TrailingBlank>(at, v);
        };
        // four lines a turn while four are left (one look at the end for
        // four lines), then the rest
        for (; end - values >= 4; values += 4) {
            p = put(p, static_cast<long long>(values[0]));
            p = put(p, static_cast<long long>(values[1]));
            p = put(p, static_cast<long long>(values[2]));
            p = put(p, static_cast<long long>(values[3]));
        }
        for (; values != end; ++values)
            p = put(p, static_cast<long long>(*values));
        used_ = static_cast<size_t>(p - out_.data());
    }
    // A single in print form (printFormSingle): " .25 ", " 1.5E+10 ".
    [[gnu::always_inline]] void single(float v)
    {
        // a whole value of at most 7 digits prints as its digits, as
        // printFormSingle gives it (-0 as " 0 "): such a value is its
        // truncation exactly (no value that is not finite gets here)
        if (std::fabs(v) < 1e7f) {
            const int i = static_cast<int>(v);
            if (static_cast<float>(i) == v) {
                whole(i, true);
                return;
            }
        }
        otherSingle(v);
    }
    // A text as it stands.
    void line(std::string_view text)
    {
        char* p = room(text.size() + 2);
        if (!text.empty())
            std::char_traits<char>::copy(p, text.data(), text.size());
        p += text.size();
        *p++ = '\r';
        *p++ = '\n';
        used_ = static_cast<size_t>(p - out_.data());
    }

    // Room set aside for a text of about this many bytes (nothing of it is
    // cleared or touched until the text reaches it).
    void reserve(size_t bytes) { out_.reserve(bytes); }

    std::string_view bytes() const { return std::string_view(out_.data(), used_); }
    // Starts a new text in the same storage (no allocation once it is large enough).
    void clear() { used_ = 0; }
    std::string take()
    {
        out_.resize(used_);
        used_ = 0;
        return std::move(out_);
    }

private:
    // Inline: nearly every line of a cluster is one of these.
    [[gnu::always_inline]] void whole(long long v, bool trailingBlank)
    {
        char* p = room(kWholeRoom);
        p = trailingBlank ? putWhole<true>(p, v) : putWhole<false>(p, v);
        used_ = static_cast<size_t>(p - out_.data());
    }
    // The most a whole number's line takes: its sign, 19 digits, the
    // trailing blank and CR LF.
    static constexpr size_t kWholeRoom = 24;
    template <bool TrailingBlank>
    [[gnu::always_inline]] static char* putWhole(char* p, long long v)
    {
        // from -999 to 999 (nearly every number of a cluster): the whole
        // line in one store of eight bytes, within the line's room
        if (const char* const line = formats::kSmallLines.of<TrailingBlank>(v)) [[likely]] {
            std::memcpy(p, line, 8);
            return p + static_cast<unsigned char>(line[7]);
        }
        return putLongWhole<TrailingBlank>(p, v);
    }
    // putWhole for a number of four digits or more.
    template <bool TrailingBlank>
    [[gnu::noinline]] static char* putLongWhole(char* p, long long v)
    {
        *p++ = v < 0 ? '-' : ' ';
        // unsigned arithmetic keeps the most negative value whole
        const unsigned long long u =
            v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        p = std::to_chars(p, p + 20, u).ptr;
        if constexpr (TrailingBlank)
            *p++ = ' ';
        *p++ = '\r';
        *p++ = '\n';
        return p;
    }
    // A single that is no whole number of at most 7 digits.
    void otherSingle(float v);
    char* room(size_t n)
    {
        if (used_ + n > out_.size())
            grow(n);
        return out_.data() + used_;
    }
    void grow(size_t n);
    // How far ahead of the bytes written the text is cleared (a string
    // clears what it grows by): the storage set aside in large steps is
    // touched only a little ahead of the writes.
    static constexpr size_t kClearedAhead = size_t{1} << 12;

    std::string out_;
    size_t used_ = 0;
};
