// The print forms of singles and doubles against a plain writer of the same
// rules kept here (printf's "%.*e" cut into its digits and joined again):
// both give the same bytes for every kind of value.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/textvalue.h"

namespace {

std::string plainDigits(double v, int sig)
{
    if (v == 0 || !std::isfinite(v))
        return v == 0 ? "0" : (std::isnan(v) ? "NaN" : "Inf");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", sig - 1, std::fabs(v));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    const int exp = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int nd = static_cast<int>(digits.size());
    if (exp + 1 > sig || nd - 1 - exp > sig) {
        std::string out(1, digits[0]);
        if (nd > 1)
            out += "." + digits.substr(1);
        std::snprintf(buf, sizeof buf, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        return out + buf;
    }
    if (exp < 0)
        return "." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
    if (nd <= exp + 1)
        return digits + std::string(static_cast<size_t>(exp + 1 - nd), '0');
    return digits.substr(0, static_cast<size_t>(exp + 1)) + "." + digits.substr(static_cast<size_t>(exp + 1));
}

std::string plainSigned(double v, int sig) { return (v < 0 ? "-" : " ") + plainDigits(v, sig); }

// Doubles of every size, the halves and near-halves of the seventh and
// sixteenth digits, whole numbers around the edges of the plain form, the
// extremes, zero of both signs and what is no number.
std::vector<double> doubles()
{
    std::vector<double> v = {0.0, -0.0, 0.5, 0.25, 1.0 / 3, 2.0 / 3, 1e7, 1e7 - 1, 1e7 + 1, 9999999.5, 1234567.5,
                             0.1234567, 0.12345675, 1e-7, 1e-8, 1.5e10, 1e16, 1e16 - 2, 9007199254740993.0,
                             DBL_MAX, DBL_MIN, 4.9e-324, FLT_MAX, FLT_MIN, 16777215, 16777217,
                             std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    uint64_t s = 88172645463325252ull;
    for (int i = 0; i < 20000; ++i) {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        double d;
        std::memcpy(&d, &s, sizeof d);
        v.push_back(d);                                                      // any bits
        v.push_back(static_cast<double>(static_cast<int64_t>(s % 200000001) - 100000000) / 1000.0); // decimals
        v.push_back(std::ldexp(static_cast<double>(s % 1000), static_cast<int>(s % 120) - 60));      // binary sizes
    }
    // values of few binary digits: their decimals end in 5 one digit past
    // the seventh (halves of the last digit kept) at many sizes
    for (int e = -45; e <= 35; ++e)
        for (double m : {1.0, 3.0, 5.0, 7.0, 9.0, 11.0, 13.0, 15.0, 1023.0, 16777215.0})
            v.push_back(std::ldexp(m, e));
    for (double p = 1e-12; p < 1e20; p *= 10) {
        v.push_back(p);
        v.push_back(p * 0.99999995);
        v.push_back(p * 1.00000005);
        v.push_back(-p * 3.3333333);
    }
    return v;
}

TEST(PrintForm, SinglesAndDoublesAsThePlainWriterWritesThem)
{
    int differences = 0;
    for (double d : doubles()) {
        // a double beyond a single's range is an infinite single
        const float inf = std::numeric_limits<float>::infinity();
        const float f = std::isfinite(d) && std::fabs(d) > FLT_MAX ? (d < 0 ? -inf : inf) : static_cast<float>(d);
        const std::string single = plainSigned(static_cast<double>(f), 7);
        const std::string wide = plainSigned(d, 16);
        const std::string digits = (f < 0 ? "-" : "") + plainDigits(static_cast<double>(f), 7);
        if (numTextSingle(f) != single || printFormSingle(f) != single + " " || printFormDouble(d) != wide + " " ||
            singleDigits(f) != digits) {
            if (++differences <= 5)
                ADD_FAILURE() << d << ": \"" << printFormSingle(f) << "\" for \"" << single << " \", \""
                              << printFormDouble(d) << "\" for \"" << wide << " \", \"" << singleDigits(f)
                              << "\" for \"" << digits << "\"";
        }
    }
}

// Singles across the whole range a league prints (and a little beyond each
// end), a spread of bit patterns and every single around each power of ten
// and each step of the exponent, against the plain writer: the print form,
// and the same text written in place by writePrintFormSingle.
TEST(PrintForm, SinglesAcrossTheirRangeAsThePlainWriterWritesThem)
{
    std::vector<float> v;
    for (uint32_t bits = 0x35000000u; bits < 0x4F000000u; bits += 997u) {
        float f;
        std::memcpy(&f, &bits, sizeof f);
        v.push_back(f);
    }
    for (double p = 1e-8; p < 1e11; p *= 10) {
        const float f = static_cast<float>(p);
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        for (uint32_t b = bits - 40; b <= bits + 40; ++b) {
            float g;
            std::memcpy(&g, &b, sizeof g);
            v.push_back(g);
        }
    }
    for (int e = -22; e <= 32; ++e)
        for (float m : {1.0f, 0.99999994f, 1.00000012f, 1.5f, 1.99999988f})
            v.push_back(std::ldexp(m, e));
    int differences = 0;
    for (float f : v)
        for (float g : {f, -f}) {
            const std::string want = plainSigned(static_cast<double>(g), 7) + " ";
            char written[kPrintFormSingleRoom];
            const std::string inPlace(written, writePrintFormSingle(g, written));
            if (printFormSingle(g) != want || inPlace != want) {
                if (++differences <= 5)
                    ADD_FAILURE() << g << ": \"" << printFormSingle(g) << "\", \"" << inPlace << "\" for \"" << want
                                  << "\"";
            }
        }
}

} // namespace
