#pragma once
// A fixture for kit tests: the kit's callbacks record every event (and may
// run a test's reaction), and every form is unloaded after each test.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "kit/events.h"
#include "kit/testdriver.h"

namespace kittest {

struct Seen {
    std::string form;
    int control;
    int event;
    int value;
    bool operator==(const Seen&) const = default;
};

inline std::vector<Seen> gSeen;
inline std::vector<std::string> gDesigned;
inline std::function<void(Seen&, int& cancel)> gReact;    // optional reaction to an event
inline std::function<void(const std::string&)> gDesign;   // optional design of a form

inline void recordEvent(std::string& form, int& control, int& event, int& value, int& cancel)
{
    Seen s{form, control, event, value};
    gSeen.push_back(s);
    if (gReact)
        gReact(s, cancel);
}

inline void recordDesign(const std::string& form)
{
    gDesigned.push_back(form);
    if (gDesign)
        gDesign(form);
}

inline std::vector<Seen> seenOf(int event)
{
    std::vector<Seen> out;
    for (const auto& s : gSeen)
        if (s.event == event)
            out.push_back(s);
    return out;
}

// The name of a parameterised case: the letters and digits of its `what`.
template <class Case>
std::string caseNamed(const ::testing::TestParamInfo<Case>& info)
{
    std::string n;
    for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)))
            n += *p;
    return n;
}

class KitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gSeen.clear();
        gDesigned.clear();
        gReact = nullptr;
        gDesign = nullptr;
        kit::setCallbacks({nullptr, recordDesign, recordEvent});
    }
    void TearDown() override
    {
        // reactions may hold the test's locals: drop them before the unload events
        gReact = nullptr;
        gDesign = nullptr;
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
    }
};

inline std::ostream& operator<<(std::ostream& os, const Seen& s)
{
    return os << "(" << s.form << ", " << s.control << ", " << s.event << ", " << s.value << ")";
}

} // namespace kittest
