#pragma once
// The program's random numbers: a 32-bit multiply-with-carry generator whose
// multiplier is taken from a fixed table of 384 values. One routine serves
// every purpose; what it does depends on its arguments:
//   mwcRandom()              a fraction in [0, 1), or in (-1, 1) while the
//                            sign flag is set
//   mwcRandom(0)             the last value
//   mwcRandom(1)             reseed from the processor's counters; 0
//   mwcRandom(2)             toggle the sign flag; 0
//   mwcRandom(3)             the default seed; 0
//   mwcRandom(4)             restore the saved state (the default seed when
//                            never seeded); 0
//   mwcRandom(5)             save the state; 0
//   mwcRandom(6 or more)     a fraction, as mwcRandom()
//   mwcRandom(negative s)    seed from s, then a fraction
//   mwcRandom(low, high)     a whole number from low to high inclusive; when
//                            low > high the caller's low receives high
// The same seed gives the same sequence. The state lives for the whole run and
// is never written to disk.
#include <cstdint>

struct MwcState {
    int seeded = 0;
    uint32_t a = 0, x = 0, c = 0;
    uint32_t savedA = 0, savedX = 0, savedC = 0;
    uint64_t work = 0;
    int32_t lastInteger = 0;
    long double lastValue = 0;
    uint32_t signFlag = 0; // 0 or all bits set
    bool operator==(const MwcState&) const = default;
};

extern MwcState mwcState;

// The multiplier table, indexed from 0 to 383.
extern const uint32_t mwcMultipliers[384];

long double mwcRandom();
long double mwcRandom(int32_t mode);
long double mwcRandom(int32_t& low, int32_t& high);
// The whole-number draw for bounds held in no variable.
long double mwcRandomBetween(int32_t low, int32_t high);
