#pragma once
// The kit's numbered colours are one table for the whole test program: a test
// that defines a colour for itself (a window's own shade, a painter's ground)
// would hand it to every test after it. SavedKitColours keeps the table as it
// was made and puts it back when it goes: a colour defined since is freed, a
// colour changed since takes its old value again.
#include <cstdint>
#include <vector>

#include "kit/fonts.h"

namespace hlxtest {

class SavedKitColours {
public:
    // every number the program and its tests define lies below this one
    static constexpr int kNumbers = 2048;

    SavedKitColours()
    {
        values_.reserve(kNumbers);
        for (int n = 0; n < kNumbers; ++n)
            values_.push_back(kit::colorDefined(n) ? Saved{true, kit::colorValue(n)} : Saved{});
    }
    ~SavedKitColours() { restore(); }
    SavedKitColours(const SavedKitColours&) = delete;
    SavedKitColours& operator=(const SavedKitColours&) = delete;

    void restore() const
    {
        for (int n = 0; n < kNumbers; ++n) {
            const Saved& s = values_[static_cast<size_t>(n)];
            const bool now = kit::colorDefined(n);
            if (!s.defined && now)
                kit::freeColor(n);
            else if (s.defined && (!now || kit::colorValue(n) != s.value))
                kit::defineColor(n, static_cast<int>(s.value & 0xFF), static_cast<int>((s.value >> 8) & 0xFF),
                                 static_cast<int>((s.value >> 16) & 0xFF));
        }
    }

private:
    struct Saved {
        bool defined = false;
        std::uint32_t value = 0;
    };
    std::vector<Saved> values_;
};

} // namespace hlxtest
