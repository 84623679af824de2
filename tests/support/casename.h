#pragma once
// Names for the cases of a parameterised test, so that a case reads
// "Instantiation/Suite.Test/CaseName" and keeps its name from build to build
// (without a name a case is shown by its bytes, addresses included).
#include <cctype>
#include <string>

namespace hlxtest {

// `text` as a case name: letters and digits kept, every other byte '_',
// "empty" for no text.
inline std::string caseName(const std::string& text)
{
    if (text.empty())
        return "empty";
    std::string name = text;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P: each case is named by
// `label(param)` made into a case name.
template <class Label>
auto casesNamedBy(Label label)
{
    return [label](const auto& info) { return caseName(label(info.param)); };
}

} // namespace hlxtest
