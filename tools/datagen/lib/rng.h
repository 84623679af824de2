#pragma once
// The generator's random numbers: one seed gives the same data folder on
// every machine (no standard-library distributions, whose results differ
// between implementations).
#include <cmath>
#include <cstdint>

namespace datagen {

class Rng {
public:
    explicit Rng(uint64_t seed) { reseed(seed); }
    void reseed(uint64_t seed)
    {
        uint64_t x = seed;
        for (auto& s : s_)
            s = splitmix(x);
    }
    uint64_t next()
    {
        const uint64_t r = rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return r;
    }
    // 0 <= x < 1
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // lo to hi inclusive
    int range(int lo, int hi) { return lo + static_cast<int>(uniform() * (hi - lo + 1)); }
    bool chance(double p) { return uniform() < p; }
    // Roughly normal (sum of uniforms), mean 0, deviation 1.
    double gauss()
    {
        double s = 0;
        for (int i = 0; i < 6; ++i)
            s += uniform();
        return (s - 3.0) * std::sqrt(2.0);
    }
    // Binomial-like draw: n trials of probability p, by the normal approximation.
    int trials(int n, double p)
    {
        if (n <= 0 || p <= 0)
            return 0;
        double mean = n * p, sd = std::sqrt(n * p * (1 - p));
        long v = std::lround(mean + sd * gauss());
        return static_cast<int>(v < 0 ? 0 : (v > n ? n : v));
    }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static uint64_t splitmix(uint64_t& x)
    {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t s_[4];
};

// A small splitmix draw of the packet and demo generators: the state starts
// at seed * mul + add, so each generator draws its own sequence from a seed.
class SplitDraw {
public:
    SplitDraw(uint64_t seed, uint64_t mul, uint64_t add) : s_(seed * mul + add) {}
    uint64_t next()
    {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // lo to hi inclusive
    int in(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1)); }

private:
    uint64_t s_;
};

} // namespace datagen
